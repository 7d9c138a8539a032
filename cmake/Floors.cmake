# The floors of the game's code, each a library of its own that links only the floors below it.
#
# A floor sees only its own folders and those of the floors below: its include root in the build tree holds links to
# exactly those folders of src/, so an include that runs up a floor names a file the compiler cannot find.

# Gives `target` (with `scope`: PUBLIC, PRIVATE or INTERFACE) an include root that shows the folders of src/ named
# after the scope, and no others.
function(velmora_see target scope)
  set(root ${CMAKE_BINARY_DIR}/floors/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# velmora_floor(TARGET BUILDS folders... SEES folders below... LINKS floors below...): a static library of the
# sources the folders' sources.cmake list, seeing its own folders and those below.
function(velmora_floor target)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "BUILDS;SEES;LINKS")
  set(VELMORA_FLOOR_SOURCES)
  foreach(folder IN LISTS floor_BUILDS)
    include(${PROJECT_SOURCE_DIR}/src/${folder}/sources.cmake)
  endforeach()
  add_library(${target} STATIC ${VELMORA_FLOOR_SOURCES})
  # Every floor's sources together, for the tools that read all of the game's code (the translations' lupdate).
  set(VELMORA_ALL_FLOOR_SOURCES ${VELMORA_ALL_FLOOR_SOURCES} ${VELMORA_FLOOR_SOURCES} PARENT_SCOPE)
  velmora_see(${target} PUBLIC ${floor_SEES} ${floor_BUILDS})
  target_link_libraries(${target} PUBLIC ${floor_LINKS})
endfunction()

velmora_floor(velmora_platform BUILDS platform LINKS Qt6::Core Qt6::Gui)
velmora_floor(velmora_game BUILDS game SEES platform LINKS velmora_platform)
target_compile_definitions(velmora_game PUBLIC VELMORA_PACKAGE_IDENTIFIER="${PackageIdentifier}")

# The features stand on the game floor in this order, each a library that sees and links only those before it, so
# that two features never lean on each other: an include of a later feature does not compile either.
set(VELMORA_FEATURE_FOLDERS assets audio layout dressup icons overlays camera keep grownup)
set(below platform game)
set(floor_below velmora_game)
foreach(feature IN LISTS VELMORA_FEATURE_FOLDERS)
  velmora_floor(velmora_${feature} BUILDS ${feature} SEES ${below} LINKS ${floor_below})
  list(APPEND below ${feature})
  set(floor_below velmora_${feature})
endforeach()
target_link_libraries(velmora_audio PUBLIC PkgConfig::SNDFILE)

velmora_floor(velmora_app BUILDS app SEES ${below} LINKS ${floor_below})

# What sees every floor, the shell included: the program, and the tests and benchmarks that drive it whole.
add_library(velmora_all_floors INTERFACE)
velmora_see(velmora_all_floors INTERFACE platform game ${VELMORA_FEATURE_FOLDERS} app shell)
target_link_libraries(velmora_all_floors INTERFACE velmora_app)
