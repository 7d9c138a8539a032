#pragma once

namespace velmora {

// Ticks of WarningTimer a message stays fully visible, by kind of message.
inline constexpr int WarningTicksStandard = 50;
// For a message of several lines that a grown-up has to read to the end.
inline constexpr int WarningTicksLong = 100;

} // namespace velmora
