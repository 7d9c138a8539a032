# The program: Qt Widgets window, real clock, audio sink and camera around the core library.
set(VELMORA_SHELL_SOURCES
  src/shell/CameraChoice.cpp
  src/shell/CameraChoice.h
  src/shell/GameWindow.cpp
  src/shell/GameWindow.h
  src/shell/LargeAllocations.cpp
  src/shell/LargeAllocations.h
  src/shell/ProcessStartTime.cpp
  src/shell/ProcessStartTime.h
  src/shell/QtCameraDevice.cpp
  src/shell/QtCameraDevice.h
  src/shell/QtScreenService.cpp
  src/shell/QtScreenService.h
  src/shell/RealClock.cpp
  src/shell/RealClock.h
  src/shell/TerminationSignals.cpp
  src/shell/TerminationSignals.h
  src/shell/WidgetFormWindow.cpp
  src/shell/WidgetFormWindow.h
  src/shell/main.cpp
)
set(VELMORA_SHELL_AUDIO_SOURCES)

# The shell's other windows, in a library of their own so that the tests can open them.
add_library(velmora_shell_windows STATIC
  src/shell/PrivacyWindow.cpp
  src/shell/PrivacyWindow.h
)
target_link_libraries(velmora_shell_windows PUBLIC velmora_core Qt6::Widgets)

include(src/shell/audio.cmake OPTIONAL)

add_executable(velmora ${VELMORA_SHELL_SOURCES} ${VELMORA_SHELL_AUDIO_SOURCES})
set_target_properties(velmora PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_libraries(velmora PRIVATE velmora_core velmora_shell_windows velmora_form_art Qt6::Widgets Qt6::Multimedia)
