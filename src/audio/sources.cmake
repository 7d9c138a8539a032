# Sources of src/audio, listed by hand.
list(APPEND VELMORA_FLOOR_SOURCES
  src/audio/AudioFileDecoder.cpp
  src/audio/AudioFileDecoder.h
  src/audio/AudioFormat.h
  src/audio/AudioMixer.cpp
  src/audio/AudioMixer.h
  src/audio/AudioOutput.h
  src/audio/AudioPlayers.h
  src/audio/AudioResult.h
  src/audio/EffectSegmentTable.cpp
  src/audio/EffectSegmentTable.h
  src/audio/GameAudio.cpp
  src/audio/GameAudio.h
  src/audio/LinearResampler.cpp
  src/audio/LinearResampler.h
  src/audio/MediaPlayer.cpp
  src/audio/MediaPlayer.h
  src/audio/NullAudioOutput.cpp
  src/audio/NullAudioOutput.h
  src/audio/TalkingLips.cpp
  src/audio/TalkingLips.h
)
