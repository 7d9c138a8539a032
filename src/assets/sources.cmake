# Sources of src/assets, listed by hand.
list(APPEND VELMORA_FLOOR_SOURCES
  src/assets/DecodeAhead.cpp
  src/assets/DecodeAhead.h
  src/assets/EarlyDecode.cpp
  src/assets/EarlyDecode.h
  src/assets/LoadAsset.cpp
  src/assets/LoadAsset.h
  src/assets/PackFileName.cpp
  src/assets/PackFileName.h
  src/assets/PackIndexText.cpp
  src/assets/PackIndexText.h
  src/assets/ResourcePack.cpp
  src/assets/ResourcePack.h
  src/assets/ResourcePackFormat.h
  src/assets/ResourcePackWriter.cpp
  src/assets/ResourcePackWriter.h
)
