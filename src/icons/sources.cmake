# Sources of src/icons, listed by hand.
list(APPEND VELMORA_FLOOR_SOURCES
  src/icons/IconButtons.cpp
  src/icons/IconButtons.h
  src/icons/ToolPanel.cpp
  src/icons/ToolPanel.h
)
