# Sources of src/overlays, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
list(APPEND VELMORA_CORE_SOURCES
  src/overlays/PrivacyPolicyFile.cpp
  src/overlays/PrivacyPolicyFile.h
  src/overlays/WarningCallout.cpp
  src/overlays/WarningCallout.h
  src/overlays/WarningCalloutState.h
)
