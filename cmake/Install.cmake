# What `cmake --install` puts into a prefix, the usual layout of a desktop game:
#
#   bin/velmora                           (games/velmora in the Debian package, see DebianGamesFolder.cmake)
#   bin/velmora-faces                     the faces the game finds in a picture (games/ in the Debian package)
#   share/velmora/                        the resource folder: pack, sounds, privacy policy
#   share/applications/<id>.desktop       the menu entry
#   share/icons/hicolor/<n>x<n>/apps/     the icon in every size the picture generator draws
#   share/metainfo/<id>.metainfo.xml      what a software centre shows
#   share/doc/velmora/                    copyright and changelog, as a Debian package needs them
#   share/man/man6/velmora.6.gz           the manual pages, and velmora-faces.6.gz
#
# <id> is the package identifier. Included at the end of Content.cmake, which knows where the content is made.

set(VELMORA_MAINTAINER "Brannock Games <velmora@brannockgames.com>" CACHE STRING
  "Who answers for the installed package")
set(VELMORA_SCREENSHOT_URL "https://brannockgames.com/velmora/screenshots" CACHE STRING
  "Web folder that holds the screenshots named in the AppStream metadata")
# The date of the release that PROJECT_VERSION names, as AppStream and the Debian changelog write it.
set(VELMORA_RELEASE_DATE "2026-12-15")
set(VELMORA_RELEASE_TIME "Tue, 15 Dec 2026 12:00:00 +0000")

set(VELMORA_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(VELMORA_DESKTOP_FILE ${VELMORA_PACKAGING_DIR}/${PackageIdentifier}.desktop)
set(VELMORA_METAINFO_FILE ${VELMORA_PACKAGING_DIR}/${PackageIdentifier}.metainfo.xml)
set(VELMORA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/velmora)
configure_file(${PROJECT_SOURCE_DIR}/packaging/velmora.desktop.in ${VELMORA_DESKTOP_FILE} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/velmora.metainfo.xml.in ${VELMORA_METAINFO_FILE} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${VELMORA_PACKAGING_DIR}/changelog @ONLY)

# Debian wants documents compressed at the highest level and without a time stamp, so that the same text always
# gives the same bytes.
set(velmora_compressed_documents)
function(velmora_compress source compressed)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${compressed}"
    VERBATIM)
  set(velmora_compressed_documents ${velmora_compressed_documents} ${compressed} PARENT_SCOPE)
endfunction()
velmora_compress(${VELMORA_PACKAGING_DIR}/changelog ${VELMORA_PACKAGING_DIR}/changelog.gz)
velmora_compress(${PROJECT_SOURCE_DIR}/packaging/velmora.6 ${VELMORA_PACKAGING_DIR}/velmora.6.gz)
velmora_compress(${PROJECT_SOURCE_DIR}/packaging/velmora-faces.6 ${VELMORA_PACKAGING_DIR}/velmora-faces.6.gz)
add_custom_target(velmora_compressed_documents ALL DEPENDS ${velmora_compressed_documents})

if(TARGET velmora)
  install(TARGETS velmora velmora-faces RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${VELMORA_RESOURCES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)
install(FILES ${VELMORA_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELMORA_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(TARGET velmora-artgen)
  install(DIRECTORY ${VELMORA_ART_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${VELMORA_PACKAGING_DIR}/changelog.gz
  DESTINATION ${VELMORA_DOC_DIR})
install(FILES ${VELMORA_PACKAGING_DIR}/velmora.6.gz ${VELMORA_PACKAGING_DIR}/velmora-faces.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
