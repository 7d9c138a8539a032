list(APPEND VELMORA_TEST_SOURCES
  camera/CameraFrameGeometryTest.cpp
  camera/CameraModeTest.cpp
  camera/EyeAlignmentTest.cpp
  camera/KeptCameraPictureTest.cpp
  camera/LiveTrackingTest.cpp
  camera/PhotoTest.cpp
  camera/ResolutionListTest.cpp
)
