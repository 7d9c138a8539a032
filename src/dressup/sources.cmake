# Sources of src/dressup, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
list(APPEND VELMORA_CORE_SOURCES src/dressup/ItemCatalogue.cpp src/dressup/ItemCatalogue.h)
list(APPEND VELMORA_CORE_SOURCES src/dressup/DollLayerState.h src/dressup/DollLayers.cpp src/dressup/DollLayers.h src/dressup/DollPhotoFrame.cpp src/dressup/DollPhotoFrame.h src/dressup/DollFlattening.cpp src/dressup/DollFlattening.h)
list(APPEND VELMORA_CORE_SOURCES src/dressup/CatalogueSetUp.cpp src/dressup/CatalogueSetUp.h)
list(APPEND VELMORA_CORE_SOURCES src/dressup/ItemCardState.h src/dressup/ItemCards.cpp src/dressup/ItemCards.h)
list(APPEND VELMORA_CORE_SOURCES src/dressup/StartScreenState.h src/dressup/StartScreen.cpp src/dressup/StartScreen.h src/dressup/HandPointerHelp.cpp src/dressup/HandPointerHelp.h)
list(APPEND VELMORA_CORE_SOURCES src/dressup/HairTransition.cpp src/dressup/HairTransition.h src/dressup/TalkingLips.cpp src/dressup/TalkingLips.h)
list(APPEND VELMORA_CORE_SOURCES src/dressup/CardChoice.cpp src/dressup/CardChoice.h)
