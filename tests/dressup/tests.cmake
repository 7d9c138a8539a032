list(APPEND VELMORA_TEST_SOURCES
  dressup/CardChoiceTest.cpp
  dressup/ColourRenderTest.cpp
  dressup/ColourToolsTest.cpp
  dressup/DollFlatteningTest.cpp
  dressup/DollLayersTest.cpp
  dressup/DollRenderTest.cpp
  dressup/ItemCardsTest.cpp
  dressup/StartTapTest.cpp
)
