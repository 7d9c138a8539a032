# The Debian package of the game, made by CPack from what `cmake --install` puts into a prefix (Install.cmake):
#   cpack -G DEB -B <folder>        (scripts/package.sh does it for the play flavour)
# The package's dependencies are worked out by dpkg-shlibdeps from the libraries the program links, never written
# by hand.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Brannock Games")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress-up doll game for children")
# Debian shows the description as it stands, so its lines are kept within 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tap the pulsing lips to begin, then dress the doll from a row of picture cards:"
  "hairstyles, dresses, masks, make-ups, earrings, necklaces and hats. Recolour"
  "her hair, eyes and skin, and put the live camera picture behind her. The worn"
  "items are remembered for the next game."
  ""
  "The game speaks English, German, French and Spanish, chosen from the"
  "desktop's language; its privacy policy comes in the same four languages."
  ""
  "The game needs no internet and never saves or sends a photo.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The face model is data, which dpkg-shlibdeps cannot see. Without it the game plays on and photos stay as taken.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libdlib-data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Most of the package is pictures and sounds that are compressed already, or not worth the time of a stronger
# compressor.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianGamesFolder.cmake)

include(CPack)
