list(APPEND VELMORA_TEST_SOURCES
  camera/CameraFrameGeometryTest.cpp
  camera/CameraModeTest.cpp
  camera/ResolutionListTest.cpp
)
