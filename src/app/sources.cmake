# Sources of src/app, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
  src/app/Autosave.cpp
  src/app/Autosave.h
  src/app/CloseGate.cpp
  src/app/CloseGate.h
  src/app/FileLocations.cpp
  src/app/FileLocations.h
  src/app/FormDesign.cpp
  src/app/FormDesign.h
  src/app/IniFile.cpp
  src/app/IniFile.h
  src/app/IniInteger.cpp
  src/app/IniInteger.h
  src/app/MainForm.cpp
  src/app/MainForm.h
  src/app/MemoryCheck.cpp
  src/app/MemoryCheck.h
  src/app/OpenResourcePack.cpp
  src/app/OpenResourcePack.h
  src/app/SavedSettings.cpp
  src/app/SavedSettings.h
  src/app/StartupLoad.cpp
  src/app/StartupLoad.h
  src/app/SystemMemoryQuery.cpp
  src/app/SystemMemoryQuery.h
)
