# Checks of the installed files and of the Debian package, with the tools Debian checks them with. A check whose tool
# is missing is skipped and says which; scripts/setup.sh installs them all.
set(VELMORA_PACKAGING_ARTIFACTS ${CMAKE_BINARY_DIR}/packaging-artifacts)

add_test(NAME packaging_installed_files_validate
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/installed_files_validate.sh)
set_tests_properties(packaging_installed_files_validate PROPERTIES
  LABELS packaging
  SKIP_RETURN_CODE 77
  TIMEOUT 120
  ENVIRONMENT "VELMORA_CMAKE=${CMAKE_COMMAND};VELMORA_BUILD_DIR=${CMAKE_BINARY_DIR};\
VELMORA_ARTIFACTS=${VELMORA_PACKAGING_ARTIFACTS}/installed_files")

# The package is made from this build, whichever flavour it is: a second, optimised build just for the package would
# cost the test run many minutes, and what is checked (the layout, the computed dependencies, lintian's verdict, the
# unpacked game finding its resources) does not depend on the flavour. The session helpers need the close tool of
# the desktop tests, which exists when they do.
if(TARGET velmora_close_request)
  add_test(NAME packaging_deb_package COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/deb_package.sh)
  set_tests_properties(packaging_deb_package PROPERTIES
    LABELS "packaging;desktop"
    SKIP_RETURN_CODE 77
    TIMEOUT 300
    ENVIRONMENT "VELMORA_CPACK=${CMAKE_CPACK_COMMAND};VELMORA_BUILD_DIR=${CMAKE_BINARY_DIR};\
VELMORA_CLOSE_REQUEST=$<TARGET_FILE:velmora_close_request>;\
VELMORA_DESKTOP_ARTIFACTS=${VELMORA_PACKAGING_ARTIFACTS}/deb_package;${VELMORA_LSAN_OPTIONS}")
endif()
