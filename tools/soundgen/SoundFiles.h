#pragma once

#include "Effects.h"

#include <QString>

#include <array>

namespace velmora::soundgen {

// Writes the track as a 16-bit stereo WAV file through a temporary file; false with `error` set on failure.
bool writeWav(const QString& path, const StereoTrack& track, QString* error);

// Writes the effect segment table: one boundary in milliseconds per line.
bool writeSegmentTable(const QString& path, const std::array<int, EffectCount + 1>& boundariesMs, QString* error);

} // namespace velmora::soundgen
