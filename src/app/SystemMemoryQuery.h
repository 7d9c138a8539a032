#pragma once

#include "game/Devices.h"

namespace velmora {

// The installed memory as the operating system reports it (sysinfo, else /proc/meminfo).
class SystemMemoryQuery final : public MemoryQuery {
public:
    std::optional<std::uint64_t> installedBytes() const override;
};

} // namespace velmora
