list(APPEND VELMORA_TEST_SOURCES
  grownup/GrownUpCornerTest.cpp
  grownup/GrownUpGateTest.cpp
  grownup/GrownUpSettingsTest.cpp
  grownup/KioskTest.cpp
  grownup/PlayTimeTest.cpp
)
