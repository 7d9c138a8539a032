list(APPEND VELMORA_TEST_SOURCES
  keep/GalleryPlacesTest.cpp
  keep/GalleryTest.cpp
  keep/KeptPictureFilesTest.cpp
  keep/KeptPictureTest.cpp
  keep/OutfitTextTest.cpp
  keep/SurpriseOutfitTest.cpp
  keep/ThumbnailsTest.cpp
  keep/UndoTest.cpp
)
