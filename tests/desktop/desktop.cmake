# Desktop tests: the real program under Xvfb, driven with xdotool and looked at with screenshots.
find_package(X11)
find_program(XVFB_EXECUTABLE Xvfb)
find_program(XDOTOOL_EXECUTABLE xdotool)
find_program(IMPORT_EXECUTABLE import)

if(X11_FOUND AND XVFB_EXECUTABLE AND XDOTOOL_EXECUTABLE AND IMPORT_EXECUTABLE)
  # Under Xvfb there is no window manager; this tool sends the close request one would.
  add_executable(velmora_close_request desktop/CloseRequest.cpp)
  target_include_directories(velmora_close_request PRIVATE ${X11_INCLUDE_DIR})
  target_link_libraries(velmora_close_request PRIVATE ${X11_LIBRARIES})

  # One ctest test per script: desktop_<script name>.
  function(velmora_desktop_test script)
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME desktop_${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop/${script})
    set_tests_properties(desktop_${name} PROPERTIES
      LABELS desktop
      TIMEOUT 120
      ENVIRONMENT "VELMORA_PROGRAM=$<TARGET_FILE:velmora>;VELMORA_CLOSE_REQUEST=$<TARGET_FILE:velmora_close_request>;VELMORA_DESKTOP_ARTIFACTS=${CMAKE_BINARY_DIR}/desktop-artifacts/${name};${VELMORA_LSAN_OPTIONS}")
  endfunction()

  velmora_desktop_test(window_opens_and_closes.sh)
  velmora_desktop_test(missing_pack_warning.sh)
  velmora_desktop_test(with_pack_no_warning.sh)
  velmora_desktop_test(input_storm.sh)
  velmora_desktop_test(start_tap_shows_cards.sh)
  velmora_desktop_test(high_density.sh)
  velmora_desktop_test(signals_keep_the_doll.sh)
  velmora_desktop_test(photo_lines_up_the_face.sh)
  velmora_desktop_test(moving_face_stays_under_the_hair.sh)
  # It films its own moving picture first, and the sanitized tracker takes its time over the first face.
  set_tests_properties(desktop_moving_face_stays_under_the_hair PROPERTIES TIMEOUT 300)
  velmora_desktop_test(translated_screens.sh)
  # Two sessions for each of three languages.
  set_tests_properties(desktop_translated_screens PROPERTIES TIMEOUT 360)
else()
  message(WARNING "Desktop tests need X11 headers, Xvfb, xdotool and ImageMagick's import; they are left out.")
endif()
