list(APPEND VELMORA_TEST_SOURCES app/MemoryCheckTest.cpp app/SavedSettingsTest.cpp)
list(APPEND VELMORA_TEST_SOURCES app/FileLocationsTest.cpp app/InputGuardsTest.cpp app/MainFormTest.cpp app/StartupPackTest.cpp)
list(APPEND VELMORA_TEST_SOURCES app/StartupSoundTest.cpp)
list(APPEND VELMORA_TEST_SOURCES
  app/SettingsNotRememberedTest.cpp
)
