list(APPEND VELMORA_TEST_SOURCES
  overlays/WarningCalloutTest.cpp
)
