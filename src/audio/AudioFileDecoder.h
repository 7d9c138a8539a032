#pragma once

#include "audio/AudioResult.h"
#include "audio/PcmClip.h"

#include <QString>

namespace velmora {

// The longest sound we hold in memory; a longer file is refused rather than allowed to eat the memory.
inline constexpr std::int64_t kMaxClipSeconds = 600;

struct DecodedClip {
    PcmClip clip;       // empty unless the result is ok
    AudioResult result; // why the file could not be used
};

// Reads a whole sound file (WAV, FLAC, Ogg, … whatever libsndfile reads) into the output format. Mono is played on
// both sides, extra channels beyond two are dropped, other rates are converted. Never throws: a missing, unreadable,
// damaged or overlong file gives a failure with its reason.
DecodedClip decodeAudioFile(const QString& path);

} // namespace velmora
