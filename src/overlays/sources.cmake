# Sources of src/overlays, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
  src/overlays/ExitQuestion.cpp
  src/overlays/ExitQuestion.h
  src/overlays/OverlayState.h
  src/overlays/PrivacyPolicyFile.cpp
  src/overlays/PrivacyPolicyFile.h
  src/overlays/SettingsOverlay.cpp
  src/overlays/SettingsOverlay.h
  src/overlays/WarningCallout.cpp
  src/overlays/WarningCallout.h
  src/overlays/WarningCalloutState.h
)
