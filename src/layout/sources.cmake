# Sources of src/layout, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
list(APPEND VELMORA_CORE_SOURCES src/layout/LayoutConstants.h)
