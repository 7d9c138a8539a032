list(APPEND VELMORA_TEST_SOURCES
  layout/IconPlacementTest.cpp
  layout/ResizeLayoutTest.cpp
  layout/ToolPanelTest.cpp
  layout/ViewMetricsTest.cpp
)
