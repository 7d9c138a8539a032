#pragma once

#include "audio/AudioMixer.h"
#include "audio/MediaPlayer.h"

namespace velmora {

// The form's two media players, heard through one mixer. The form owns one of these for its whole life; the output
// (a sound card or the null output) pulls from the mixer.
struct AudioPlayers {
    AudioMixer Mixer;
    MediaPlayer BackgroundMusicMediaPlayer{Mixer};
    MediaPlayer SoundEffectsMediaPlayer{Mixer};
};

} // namespace velmora
