# Sources of src/audio, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
