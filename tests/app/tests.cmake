list(APPEND VELMORA_TEST_SOURCES app/SavedSettingsTest.cpp app/MemoryCheckTest.cpp)
