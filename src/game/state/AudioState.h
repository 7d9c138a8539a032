#pragma once

#include "game/SoundNames.h"
#include "platform/MediaTime.h"

#include <array>
#include <cstdint>

namespace velmora {

// The music and effects' share of the GameState: volumes, mute, the pending effect and the segment table.
struct AudioState {
    double MusicVolume = 1.0;
    double EffectsVolume = 1.0;
    bool SoundMuted = false;
    int PendingEffect = -1;
    // Volumes kept while muted (the settings overlay's snapshot writes them too).
    double SavedMusicVolume = 1.0;
    double SavedEffectsVolume = 1.0;
    // Segment i of the effect track runs from EffectStart[i] to EffectEnd[i], in media time; 64-bit so that any
    // boundary a table holds multiplies without overflow.
    std::array<MediaTime, EffectSegmentCount> EffectStart {};
    std::array<MediaTime, EffectSegmentCount> EffectEnd {};
    // Playing time of the current segment less the cut before its end, in milliseconds.
    std::int64_t EffectDurationMs = 0;
    // 1 while a page-arrow card shows its pressed picture; set by the page flip, cleared when its sound ends.
    int ArrowPressedShown = 0;
};

} // namespace velmora
