# Sources of src/overlays, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
  src/overlays/AboutOverlay.cpp
  src/overlays/AboutOverlay.h
  src/overlays/Answers.cpp
  src/overlays/Answers.h
  src/overlays/ExitQuestion.cpp
  src/overlays/ExitQuestion.h
  src/overlays/LeaveOverlay.cpp
  src/overlays/LeaveOverlay.h
  src/overlays/OverlayState.h
  src/overlays/PolicyMarkupShape.cpp
  src/overlays/PolicyMarkupShape.h
  src/overlays/PrivacyPolicyFile.cpp
  src/overlays/PrivacyPolicyFile.h
  src/overlays/PrivacyPolicyResources.cpp
  src/overlays/PrivacyPolicyResources.h
  src/overlays/SettingsOverlay.cpp
  src/overlays/SettingsOverlay.h
  src/overlays/SettingsSnapshot.cpp
  src/overlays/SettingsSnapshot.h
  src/overlays/WarningCallout.cpp
  src/overlays/WarningCallout.h
  src/overlays/WarningCalloutState.h
)
