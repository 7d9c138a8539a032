list(APPEND VELMORA_TEST_SOURCES
  assets/ResourcePackTest.cpp
  assets/StartupLoadTest.cpp
)
