# Sources of src/assets, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
  src/assets/AssetNames.cpp
  src/assets/AssetNames.h
  src/assets/DecodeAhead.cpp
  src/assets/DecodeAhead.h
  src/assets/LoadAsset.cpp
  src/assets/LoadAsset.h
  src/assets/PackFileName.cpp
  src/assets/PackFileName.h
  src/assets/PackIndexText.cpp
  src/assets/PackIndexText.h
  src/assets/PictureShare.cpp
  src/assets/PictureShare.h
  src/assets/ResourcePack.cpp
  src/assets/ResourcePack.h
  src/assets/ResourcePackFormat.h
  src/assets/ResourcePackWriter.cpp
  src/assets/ResourcePackWriter.h
  src/assets/StartupLoadState.h
)
