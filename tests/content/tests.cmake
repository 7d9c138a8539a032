list(APPEND VELMORA_TEST_SOURCES content/ItemCatalogueTest.cpp content/PackPictureListTest.cpp content/GeneratedPackTest.cpp)
