list(APPEND VELMORA_TEST_SOURCES
  overlays/AboutOverlayTest.cpp
  overlays/CameraSettingsTest.cpp
  overlays/ExitOverOverlaysTest.cpp
  overlays/PrivacyPolicyFileTest.cpp
  overlays/SettingsOverlayTest.cpp
  overlays/TranslatedTextsTest.cpp
  overlays/WarningCalloutTest.cpp
)
