list(APPEND VELMORA_TEST_SOURCES
  shell/FaceDetectorTest.cpp
  shell/PrivacyWindowTest.cpp
)
