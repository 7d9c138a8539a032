# Sources of src/dressup, listed by hand.
list(APPEND VELMORA_FLOOR_SOURCES
  src/dressup/CardChoice.cpp
  src/dressup/CardChoice.h
  src/dressup/CatalogueSetUp.cpp
  src/dressup/CatalogueSetUp.h
  src/dressup/ColourTools.cpp
  src/dressup/ColourTools.h
  src/dressup/DollLayers.cpp
  src/dressup/DollLayers.h
  src/dressup/HairTransition.cpp
  src/dressup/HairTransition.h
  src/dressup/HandPointerHelp.cpp
  src/dressup/HandPointerHelp.h
  src/dressup/ItemCards.cpp
  src/dressup/ItemCards.h
  src/dressup/OutfitDresser.cpp
  src/dressup/OutfitDresser.h
  src/dressup/OutfitRules.cpp
  src/dressup/OutfitRules.h
  src/dressup/StartScreen.cpp
  src/dressup/StartScreen.h
)
