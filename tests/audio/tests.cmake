list(APPEND VELMORA_TEST_SOURCES
  audio/AudioFileDecoderTest.cpp
  audio/EffectSegmentTableTest.cpp
  audio/GameAudioTest.cpp
  audio/MediaPlayerTest.cpp
  audio/WavFile.cpp
  audio/WavFile.h
)
