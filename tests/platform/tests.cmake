list(APPEND VELMORA_TEST_SOURCES platform/AnimationsTest.cpp)
list(APPEND VELMORA_TEST_SOURCES platform/EffectsTest.cpp)
