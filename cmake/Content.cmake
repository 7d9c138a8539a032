# The game's default content, generated at build time and laid out where the program finds it: the program is
# ${CMAKE_BINARY_DIR}/velmora and its resource folder ${CMAKE_BINARY_DIR}/Velmora_resources sits beside it.
#
#   Velmora_resources/
#     main.0000001.<PackageIdentifier>.obb   every picture the game loads by name
#     sounds/                                music, effect track and its segment table
#     Velmora_privacy_policy.html            the privacy policy, and Velmora_privacy_policy_<language>.html
#                                            in each other language
#     translations/                          the game's texts in other languages (Translations.cmake)
#
# The start picture and the lips' kiss and yawn strips are not in the pack: the program carries them as Qt resources
# (:/form/start_picture.png, :/form/lips_strip.png, :/form/yawn_strip.png) by linking velmora_form_art.

set(VELMORA_PACK_FILE_NAME "main.0000001.${PackageIdentifier}.obb")
set(VELMORA_RESOURCES_DIR ${CMAKE_BINARY_DIR}/Velmora_resources)
set(VELMORA_SOUNDS_DIR ${VELMORA_RESOURCES_DIR}/sounds)
set(VELMORA_ART_DIR ${CMAKE_BINARY_DIR}/generated/art)
set(VELMORA_PRIVACY_POLICY Velmora_privacy_policy)
# The languages besides English that the game's texts and its privacy policy are written in.
set(VELMORA_LANGUAGES de fr es)

# The generators are ordinary programs of this build; when it is sanitised, Qt's own start-up allocations must not
# count as leaks that fail the build.
set(VELMORA_GENERATOR_ENV ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen)

set(velmora_sound_files
  ${VELMORA_SOUNDS_DIR}/background_music_001.wav
  ${VELMORA_SOUNDS_DIR}/sound_effects_001.wav
  ${VELMORA_SOUNDS_DIR}/sound_effects_001.txt)
add_custom_command(OUTPUT ${velmora_sound_files}
  COMMAND ${VELMORA_GENERATOR_ENV} $<TARGET_FILE:velmora-soundgen> ${VELMORA_SOUNDS_DIR}
  DEPENDS velmora-soundgen
  COMMENT "Synthesising the music and the sound effects"
  VERBATIM)

set(velmora_privacy_policies ${VELMORA_PRIVACY_POLICY}.html)
foreach(language ${VELMORA_LANGUAGES})
  list(APPEND velmora_privacy_policies ${VELMORA_PRIVACY_POLICY}_${language}.html)
endforeach()
set(velmora_content_files ${velmora_sound_files})
foreach(policy ${velmora_privacy_policies})
  add_custom_command(OUTPUT ${VELMORA_RESOURCES_DIR}/${policy}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/content/${policy} ${VELMORA_RESOURCES_DIR}
    DEPENDS ${PROJECT_SOURCE_DIR}/content/${policy}
    COMMENT "Copying ${policy}"
    VERBATIM)
  list(APPEND velmora_content_files ${VELMORA_RESOURCES_DIR}/${policy})
endforeach()

# The pictures the form carries itself. The library exists even before the picture generator does, so the program
# and the tests can always link it.
add_library(velmora_form_art STATIC ${PROJECT_SOURCE_DIR}/tools/formart/FormArt.cpp)
target_link_libraries(velmora_form_art PUBLIC Qt6::Core)

if(TARGET velmora-artgen)
  set(velmora_art_stamp ${VELMORA_ART_DIR}/drawn.stamp)
  set(velmora_form_pictures ${VELMORA_ART_DIR}/form/start_picture.png ${VELMORA_ART_DIR}/form/lips_strip.png
    ${VELMORA_ART_DIR}/form/yawn_strip.png)
  # Drawing into an emptied folder keeps pictures that the generator no longer makes out of the pack.
  add_custom_command(OUTPUT ${velmora_art_stamp} ${velmora_form_pictures}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VELMORA_ART_DIR}
    COMMAND ${VELMORA_GENERATOR_ENV} $<TARGET_FILE:velmora-artgen> ${VELMORA_ART_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${velmora_art_stamp}
    DEPENDS velmora-artgen
    COMMENT "Drawing the game's pictures"
    VERBATIM)

  set(velmora_pack_file ${VELMORA_RESOURCES_DIR}/${VELMORA_PACK_FILE_NAME})
  add_custom_command(OUTPUT ${velmora_pack_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_RESOURCES_DIR}
    COMMAND ${VELMORA_GENERATOR_ENV} $<TARGET_FILE:velmora-pack> build ${VELMORA_ART_DIR}/pack ${velmora_pack_file}
    DEPENDS ${velmora_art_stamp} velmora-pack
    COMMENT "Packing the pictures into ${VELMORA_PACK_FILE_NAME}"
    VERBATIM)
  list(APPEND velmora_content_files ${velmora_pack_file})

  qt_add_resources(velmora_form_art velmora_form_art
    PREFIX /form
    BASE ${VELMORA_ART_DIR}/form
    FILES ${velmora_form_pictures})
endif()

add_custom_target(velmora_content ALL DEPENDS ${velmora_content_files})

include(${PROJECT_SOURCE_DIR}/cmake/Translations.cmake)

include(${PROJECT_SOURCE_DIR}/cmake/Install.cmake)
