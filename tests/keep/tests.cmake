list(APPEND VELMORA_TEST_SOURCES
  keep/SurpriseOutfitTest.cpp
  keep/UndoTest.cpp
)
