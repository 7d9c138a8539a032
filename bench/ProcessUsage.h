#pragma once

#include <optional>

namespace velmora::bench {

// Processor time this process has used so far (user and system), in seconds.
double ProcessCpuSeconds();

// The most resident memory this process has held so far (VmHWM), in kibibytes; nothing when the system will not say.
std::optional<long> PeakResidentKibibytes();

} // namespace velmora::bench
