# Sources of src/layout, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
list(APPEND VELMORA_CORE_SOURCES src/layout/LayoutConstants.h)
list(APPEND VELMORA_CORE_SOURCES src/layout/Rounding.h src/layout/LayoutModelState.h src/layout/ViewMetrics.cpp src/layout/ViewMetrics.h src/layout/AboutPicture.cpp src/layout/AboutPicture.h src/layout/PictureSizing.cpp src/layout/PictureSizing.h src/layout/StartFrames.cpp src/layout/StartFrames.h)
