list(APPEND VELMORA_TEST_SOURCES assets/ResourcePackTest.cpp)
list(APPEND VELMORA_TEST_SOURCES assets/StartupLoadTest.cpp)
