# Sources of src/camera, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
  src/camera/CameraState.h
  src/camera/CameraTools.cpp
  src/camera/CameraTools.h
)
