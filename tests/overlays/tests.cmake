list(APPEND VELMORA_TEST_SOURCES
  overlays/PrivacyPolicyFileTest.cpp
  overlays/WarningCalloutTest.cpp
)
