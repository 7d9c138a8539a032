# Sources of src/dressup, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
list(APPEND VELMORA_CORE_SOURCES src/dressup/ItemCatalogue.cpp src/dressup/ItemCatalogue.h)
