list(APPEND VELMORA_TEST_SOURCES
  shell/PrivacyWindowTest.cpp
)
