# Sources of src/layout, listed by hand.
list(APPEND VELMORA_FLOOR_SOURCES
  src/layout/AboutPicture.cpp
  src/layout/AboutPicture.h
  src/layout/CardRow.cpp
  src/layout/CardRow.h
  src/layout/DialogIcons.cpp
  src/layout/DialogIcons.h
  src/layout/DollFrameLayout.cpp
  src/layout/DollFrameLayout.h
  src/layout/PanelControls.cpp
  src/layout/PanelControls.h
  src/layout/PictureSizing.cpp
  src/layout/PictureSizing.h
  src/layout/Placement.cpp
  src/layout/Placement.h
  src/layout/ResizeLayout.cpp
  src/layout/ResizeLayout.h
  src/layout/Rounding.h
  src/layout/StartFrames.cpp
  src/layout/StartFrames.h
  src/layout/ToolIcons.cpp
  src/layout/ToolIcons.h
  src/layout/ViewMetrics.cpp
  src/layout/ViewMetrics.h
)
