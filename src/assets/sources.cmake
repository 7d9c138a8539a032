# Sources of src/assets, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
list(APPEND VELMORA_CORE_SOURCES src/assets/AssetNames.cpp src/assets/AssetNames.h)
