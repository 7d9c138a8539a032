# Sources of src/assets, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
list(APPEND VELMORA_CORE_SOURCES src/assets/AssetNames.cpp src/assets/AssetNames.h)
list(APPEND VELMORA_CORE_SOURCES src/assets/ResourcePackFormat.h src/assets/PackIndexText.cpp src/assets/PackIndexText.h src/assets/ResourcePack.cpp src/assets/ResourcePack.h src/assets/ResourcePackWriter.cpp src/assets/ResourcePackWriter.h src/assets/PackFileName.cpp src/assets/PackFileName.h)
list(APPEND VELMORA_CORE_SOURCES src/assets/LoadAsset.cpp src/assets/LoadAsset.h src/assets/OpenResourcePack.cpp src/assets/OpenResourcePack.h src/assets/StartupLoad.cpp src/assets/StartupLoad.h src/assets/StartupLoadState.h)
list(APPEND VELMORA_CORE_SOURCES src/assets/PictureShare.cpp src/assets/PictureShare.h)
list(APPEND VELMORA_CORE_SOURCES src/assets/DecodeAhead.cpp src/assets/DecodeAhead.h)
