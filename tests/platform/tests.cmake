# Tests of the scene layer, renderer, input router and clock.
list(APPEND VELMORA_TEST_SOURCES
  platform/ClockTest.cpp
  platform/ControlsTest.cpp
  platform/PointerRouterTest.cpp
  platform/ScenePainterTest.cpp
  platform/SceneTreeTest.cpp
  platform/PartialRepaintTest.cpp
)
list(APPEND VELMORA_TEST_SOURCES platform/AnimationsTest.cpp platform/EffectsTest.cpp)
list(APPEND VELMORA_TEST_SOURCES platform/DecodePicturesTest.cpp platform/VisibleBoundsTest.cpp)
list(APPEND VELMORA_TEST_SOURCES platform/TrimmedPicturesTest.cpp platform/SampledPicturesTest.cpp)
list(APPEND VELMORA_TEST_SOURCES platform/HighDensityTest.cpp)
