# Sources of src/platform, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
