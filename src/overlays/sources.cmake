# Sources of src/overlays, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
  src/overlays/OverlayState.h
  src/overlays/WarningCallout.cpp
  src/overlays/WarningCallout.h
)
