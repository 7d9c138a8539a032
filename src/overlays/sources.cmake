# Sources of src/overlays, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
