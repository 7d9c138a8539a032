# Sources of src/layout, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
list(APPEND VELMORA_CORE_SOURCES src/layout/LayoutConstants.h)
list(APPEND VELMORA_CORE_SOURCES src/layout/Rounding.h src/layout/LayoutModelState.h src/layout/ViewMetrics.cpp src/layout/ViewMetrics.h src/layout/AboutPicture.cpp src/layout/AboutPicture.h src/layout/PictureSizing.cpp src/layout/PictureSizing.h src/layout/StartFrames.cpp src/layout/StartFrames.h)
list(APPEND VELMORA_CORE_SOURCES src/layout/IconPressState.h src/layout/ResizeLayoutState.h src/layout/CameraLayoutPort.h src/layout/Placement.cpp src/layout/Placement.h src/layout/ToolIcons.cpp src/layout/ToolIcons.h src/layout/DialogIcons.cpp src/layout/DialogIcons.h src/layout/CardRow.cpp src/layout/CardRow.h src/layout/DollFrameLayout.cpp src/layout/DollFrameLayout.h src/layout/PanelControls.cpp src/layout/PanelControls.h src/layout/PhotoAfterTurn.cpp src/layout/PhotoAfterTurn.h src/layout/ResizeLayout.cpp src/layout/ResizeLayout.h)
list(APPEND VELMORA_CORE_SOURCES src/layout/ToolLayerInput.cpp src/layout/ToolLayerInput.h)
