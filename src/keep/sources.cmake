# Sources of src/keep, listed by hand.
list(APPEND VELMORA_FLOOR_SOURCES
  src/keep/DollKeeper.cpp
  src/keep/DollKeeper.h
  src/keep/KeepControls.h
  src/keep/KeepDesign.cpp
  src/keep/KeepDesign.h
  src/keep/KeepIconPlaces.cpp
  src/keep/KeepIconPlaces.h
  src/keep/OutfitHistory.cpp
  src/keep/OutfitHistory.h
  src/keep/SeededRandom.cpp
  src/keep/SeededRandom.h
  src/keep/SurpriseOutfit.cpp
  src/keep/SurpriseOutfit.h
)
