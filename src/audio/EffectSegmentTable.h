#pragma once

#include "game/SoundNames.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace velmora {

// The boundaries read from the text of "sound_effects_001.txt": one whole number of milliseconds per line.
struct EffectSegmentTable {
    std::array<std::int32_t, EffectBoundaryCount> boundariesMs{}; // a missing or unreadable line gives 0
    int lineCount = 0;                                             // lines the text holds, counting past seven
    int firstBadLine = 0;  // the first of the seven lines that holds no whole number, counting from 1; 0 for none
    QString firstBadText;  // what that line holds
};

// Reads the first seven lines of the table's text as decimal 32-bit whole numbers; anything else on a line, a
// number out of range, or a missing line counts as 0, and later lines are ignored. Line breaks may be CR LF, LF or
// CR; a byte-order mark selects UTF-8 or UTF-16, otherwise the text is taken as ASCII.
EffectSegmentTable ParseEffectSegmentTable(const QByteArray& text);

} // namespace velmora
