list(APPEND VELMORA_TEST_SOURCES
  dressup/CardChoiceTest.cpp
  dressup/ColourRenderTest.cpp
  dressup/ColourToolsTest.cpp
  dressup/DollFixture.h
  dressup/DollFlatteningTest.cpp
  dressup/DollLayersTest.cpp
  dressup/DollRenderTest.cpp
  dressup/DressedDoll.h
  dressup/ItemCardsTest.cpp
  dressup/PlayFixture.h
  dressup/StartTapTest.cpp
)
