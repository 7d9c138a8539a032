list(APPEND VELMORA_TEST_SOURCES layout/ViewMetricsTest.cpp)
