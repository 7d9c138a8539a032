list(APPEND VELMORA_TEST_SOURCES
  platform/AnimationsTest.cpp
  platform/ClockTest.cpp
  platform/ControlsTest.cpp
  platform/DecodePicturesTest.cpp
  platform/EffectsTest.cpp
  platform/HighDensityTest.cpp
  platform/NewestPictureTest.cpp
  platform/PartialRepaintTest.cpp
  platform/PictureCameraTest.cpp
  platform/PointerRouterTest.cpp
  platform/RegularFileTest.cpp
  platform/SampledPicturesTest.cpp
  platform/ScenePainterTest.cpp
  platform/SceneTreeTest.cpp
  platform/TrimmedPicturesTest.cpp
  platform/VisibleBoundsTest.cpp
)
