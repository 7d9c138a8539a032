list(APPEND VELMORA_TEST_SOURCES
  app/AutosaveTest.cpp
  app/CloseGateTest.cpp
  app/FileLocationsTest.cpp
  app/IconClickRulesTest.cpp
  app/InputGuardsTest.cpp
  app/LanguageChoiceTest.cpp
  app/MainFormTest.cpp
  app/MemoryCheckTest.cpp
  app/MonkeyTest.cpp
  app/SavedSettingsTest.cpp
  app/SavedSoundTest.cpp
  app/SettingsNotRememberedTest.cpp
  app/StartupPackTest.cpp
  app/StartupSoundTest.cpp
)
