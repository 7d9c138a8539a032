# Sources of src/app, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
)
list(APPEND VELMORA_CORE_SOURCES src/app/IniInteger.cpp src/app/IniInteger.h src/app/IniFile.cpp src/app/IniFile.h src/app/SavedSettings.cpp src/app/SavedSettings.h src/app/MemoryCheck.cpp src/app/MemoryCheck.h src/app/SystemMemoryQuery.cpp src/app/SystemMemoryQuery.h)
list(APPEND VELMORA_CORE_SOURCES src/app/GameState.h src/app/Controls.h src/app/Devices.h src/app/GameContext.cpp src/app/GameContext.h src/app/FileLocations.cpp src/app/FileLocations.h src/app/InputGuards.cpp src/app/InputGuards.h src/app/FormDesign.cpp src/app/FormDesign.h src/app/MainForm.cpp src/app/MainForm.h)
list(APPEND VELMORA_CORE_SOURCES
  src/app/IniDocument.cpp
  src/app/IniDocument.h
)
list(APPEND VELMORA_CORE_SOURCES
  src/app/IniLines.cpp
  src/app/IniLines.h
)
