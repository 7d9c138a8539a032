#pragma once

#include <QSize>

namespace velmora::bench {

// The view the memory figures are measured at: the game in a 1280 × 720 window.
inline constexpr QSize MemoryView { 1280, 720 };

// Bytes per mebibyte, the unit the memory figures are printed in.
inline constexpr double BytesPerMebibyte = 1024.0 * 1024.0;

} // namespace velmora::bench
