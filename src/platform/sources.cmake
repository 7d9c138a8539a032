# Sources of src/platform, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
  src/platform/Animation.h
  src/platform/Bitmap.cpp
  src/platform/Bitmap.h
  src/platform/Clock.cpp
  src/platform/Clock.h
  src/platform/Effect.h
  src/platform/Node.cpp
  src/platform/Node.h
  src/platform/Scene.cpp
  src/platform/Scene.h
)
