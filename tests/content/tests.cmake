list(APPEND VELMORA_TEST_SOURCES
  content/GeneratedPackTest.cpp
  content/ItemCatalogueTest.cpp
  content/PackPictureListTest.cpp
  content/TranslationFilesTest.cpp
)
