#pragma once

#include <QtGlobal>

#include <optional>

namespace velmora {

// Milliseconds since the kernel started this process; nothing when the system does not tell.
std::optional<qint64> MillisecondsSinceProcessStart();

} // namespace velmora
