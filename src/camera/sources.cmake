# Sources of src/camera, listed by hand.
list(APPEND VELMORA_FLOOR_SOURCES
  src/camera/CameraChoices.cpp
  src/camera/CameraChoices.h
  src/camera/CameraFrameGeometry.cpp
  src/camera/CameraFrameGeometry.h
  src/camera/CameraPhoto.cpp
  src/camera/CameraPhoto.h
  src/camera/CameraPicture.cpp
  src/camera/CameraPicture.h
  src/camera/CameraTools.cpp
  src/camera/CameraTools.h
  src/camera/DollFlattening.cpp
  src/camera/DollFlattening.h
  src/camera/DollPhotoFrame.cpp
  src/camera/DollPhotoFrame.h
  src/camera/EyeAlignment.cpp
  src/camera/EyeAlignment.h
  src/camera/GameCamera.cpp
  src/camera/GameCamera.h
  src/camera/PhotoAfterTurn.cpp
  src/camera/PhotoAfterTurn.h
  src/camera/PhotoAlignment.cpp
  src/camera/PhotoAlignment.h
  src/camera/ResolutionList.cpp
  src/camera/ResolutionList.h
)
