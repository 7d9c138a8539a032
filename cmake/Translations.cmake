# The game's texts in other languages. Each translations/velmora_<language>.ts is compiled by Qt's lrelease into
# Velmora_resources/translations/velmora_<language>.qm, where the game looks for it and from where it is installed
# with the rest of the resource folder. The program offers every language it finds a file for there. Included from
# Content.cmake, which names the languages (VELMORA_LANGUAGES).
#
#   cmake --build <folder> --target update_translations     brings the .ts files up to date with the code's texts
set(VELMORA_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(velmora_ts_files)
foreach(language ${VELMORA_LANGUAGES})
  list(APPEND velmora_ts_files ${VELMORA_TRANSLATIONS_DIR}/velmora_${language}.ts)
endforeach()
set_source_files_properties(${velmora_ts_files} PROPERTIES OUTPUT_LOCATION ${VELMORA_RESOURCES_DIR}/translations)

qt_add_lrelease(velmora_content TS_FILES ${velmora_ts_files} OPTIONS -silent)

set(velmora_translated_sources ${VELMORA_ALL_FLOOR_SOURCES} ${VELMORA_SHELL_SOURCES} ${VELMORA_SHELL_WINDOWS_SOURCES})
list(TRANSFORM velmora_translated_sources PREPEND ${PROJECT_SOURCE_DIR}/)
# Line numbers would change every .ts file at each edit of the code; the texts and their contexts are what count.
qt_add_lupdate(velmora
  TS_FILES ${velmora_ts_files}
  SOURCES ${velmora_translated_sources}
  OPTIONS -locations none -no-obsolete)
