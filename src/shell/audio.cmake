# The sound-card output of the program (Qt Multimedia), kept apart from the core library.
list(APPEND VELMORA_SHELL_AUDIO_SOURCES
  src/shell/QtAudioSinkOutput.cpp
  src/shell/QtAudioSinkOutput.h
)
