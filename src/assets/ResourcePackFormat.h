#pragma once

#include <QtGlobal>

#include <limits>

namespace velmora::packformat {

// Each header field holds one block length as decimal text of exactly this many bytes.
inline constexpr qint64 HeaderFieldLength = 9;
// The header is the two length fields and nothing else.
inline constexpr qint64 HeaderLength = 2 * HeaderFieldLength;
// Absolute offsets and sizes are signed 32-bit values in the game, so nothing may lie beyond this.
inline constexpr qint64 LargestPosition = std::numeric_limits<qint32>::max();
// The most either index block may hold: the names or offsets of some 800 000 pictures, far beyond any pack of this
// game, and small enough that a header claiming more is damage found before anything is read.
inline constexpr qint64 MaxIndexBlockLength = 16 * 1024 * 1024;
// The most one payload may hold: the largest picture of the game, a full-HD background, is a few megabytes, and even
// uncompressed under 8 MB. An entry claiming more is a lie found before anything of it is allocated.
inline constexpr qint64 MaxEntryLength = 64 * 1024 * 1024;
// The index blocks are 7-bit ASCII.
inline constexpr int HighestTextByte = 127;
// The offset block holds this many lines per entry: the offset, then the size.
inline constexpr qsizetype OffsetLinesPerEntry = 2;

} // namespace velmora::packformat
