list(APPEND VELMORA_TEST_SOURCES
  shell/FaceDetectorTest.cpp
  shell/FacesToolTest.cpp
  shell/PrivacyWindowTest.cpp
)
