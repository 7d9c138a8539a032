# velmora-artgen: draws the game's default pictures (velmora-artgen OUTDIR).
set(VELMORA_ARTGEN_SOURCES
  main.cpp
  Registry.h
  Doll.h
  Landmarks.h
  Palette.cpp Palette.h
  Paint.cpp Paint.h
  Cards.cpp Cards.h
  CardFaces.cpp
  Body.cpp Body.h
  Lips.cpp Lips.h
  AppIcon.cpp
  AppIcon.h
  Hair.cpp
  Dresses.cpp
  FaceItems.cpp
  Jewellery.cpp
  Hats.cpp
  Icons.cpp
  Scenes.cpp
  GrownUp.cpp
)
list(TRANSFORM VELMORA_ARTGEN_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_executable(velmora-artgen ${VELMORA_ARTGEN_SOURCES})
target_link_libraries(velmora-artgen PRIVATE velmora_game Qt6::Gui)
