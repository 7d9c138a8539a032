# Sources of src/assets, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
