# Sources of src/app, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
