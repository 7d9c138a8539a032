# Sources of src/dressup, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
