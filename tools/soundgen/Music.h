#pragma once

#include "Synth.h"

namespace velmora::soundgen {

// The background tune: 16 bars in C major at 120 beats a minute (32 s), marimba and glockenspiel over soft chords,
// bass and a light beat. Both ends are silent and the last bar leads back into the first, so it loops cleanly.
StereoTrack composeMusic();

} // namespace velmora::soundgen
