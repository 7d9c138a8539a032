# Run by CPack on its staging folder before the Debian package is made. Debian keeps games in /usr/games, and
# lintian refuses a package of the games section without one there; `cmake --install` keeps the usual bin/. The game
# finds share/velmora/ from either folder, as both sit one level below the prefix.
set(staged ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${staged}/games)
foreach(program velmora velmora-faces)
  file(RENAME ${staged}/bin/${program} ${staged}/games/${program})
endforeach()
file(REMOVE_RECURSE ${staged}/bin)
