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
  src/shell/SystemRandom.cpp
  src/shell/SystemRandom.h
  src/shell/TerminationSignals.cpp
  src/shell/TerminationSignals.h
  src/shell/WidgetFormWindow.cpp
  src/shell/WidgetFormWindow.h
  src/shell/main.cpp
)
set(VELMORA_SHELL_AUDIO_SOURCES)

# The shell's other windows, in a library of their own so that the tests can open them.
set(VELMORA_SHELL_WINDOWS_SOURCES
  src/shell/PrivacyWindow.cpp
  src/shell/PrivacyWindow.h
  src/shell/PrivacyWindowOnDemand.cpp
  src/shell/PrivacyWindowOnDemand.h
)
add_library(velmora_shell_windows STATIC ${VELMORA_SHELL_WINDOWS_SOURCES})
target_link_libraries(velmora_shell_windows PUBLIC velmora_all_floors Qt6::Widgets)

# The face detector on dlib, in a library of its own so that velmora-faces and the tests use the program's own.
# Debian's libdlib-dev installs dlib's own CMake package; its pkg-config file lists the BLAS and LAPACK libraries as
# flags that end up ahead of the objects on the link line, where the linker drops them.
find_package(dlib REQUIRED CONFIG)
set(VELMORA_FACE_LANDMARK_MODEL "/usr/share/dlib/shape_predictor_68_face_landmarks.dat" CACHE FILEPATH
  "dlib's 68-point face landmark model, as Debian's libdlib-data installs it")
add_library(velmora_faces STATIC
  src/shell/DlibFaceDetector.cpp
  src/shell/DlibFaceDetector.h
)
# It needs nothing of the game but the detector interface.
velmora_see(velmora_faces PUBLIC platform shell)
target_link_libraries(velmora_faces PUBLIC velmora_platform PRIVATE dlib::dlib)
target_compile_definitions(velmora_faces PRIVATE VELMORA_FACE_LANDMARK_MODEL="${VELMORA_FACE_LANDMARK_MODEL}")
# dlib's detector is header templates compiled into this file: unoptimised, as in a debug build, a search takes
# seconds where it should take tens of milliseconds.
set_source_files_properties(src/shell/DlibFaceDetector.cpp PROPERTIES COMPILE_OPTIONS -O2)

include(src/shell/audio.cmake OPTIONAL)

add_executable(velmora ${VELMORA_SHELL_SOURCES} ${VELMORA_SHELL_AUDIO_SOURCES})
set_target_properties(velmora PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_libraries(velmora PRIVATE velmora_all_floors velmora_shell_windows velmora_faces velmora_form_art Qt6::Widgets
  Qt6::Multimedia)
