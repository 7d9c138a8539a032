#pragma once

#include "audio/AudioResult.h"

namespace velmora {

// Where the mixed sound goes: a sound device, or nowhere at the pace of the game clock.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts taking sound from the mixer; a failure says why, and the game then uses the null output instead.
    virtual AudioResult start() = 0;
    // Stops taking sound; the players stay where they are.
    virtual void stop() = 0;
};

} // namespace velmora
