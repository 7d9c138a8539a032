list(APPEND VELMORA_TEST_SOURCES
  dressup/DollFixture.h
  dressup/DressedDoll.h
  dressup/DollLayersTest.cpp
  dressup/DollFlatteningTest.cpp
  dressup/DollRenderTest.cpp
)
list(APPEND VELMORA_TEST_SOURCES dressup/PlayFixture.h dressup/ItemCardsTest.cpp dressup/StartTapTest.cpp dressup/CardChoiceTest.cpp)
