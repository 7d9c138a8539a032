list(APPEND VELMORA_TEST_SOURCES layout/ViewMetricsTest.cpp)
list(APPEND VELMORA_TEST_SOURCES layout/LayoutFixture.h layout/ResizeLayoutTest.cpp layout/IconPlacementTest.cpp)
