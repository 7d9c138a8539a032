#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

class GameContext;

// A warning about too little memory: its text and how many WarningTimer ticks it stays fully visible.
struct MemoryWarning {
    QString text;
    int ticks = 0;
};

// Whole MiB in `installedBytes` (truncated); a failed query (nothing) counts as 0.
std::int64_t InstalledMemoryMbFrom(std::optional<std::uint64_t> installedBytes);

// The warning a machine with `installedMb` MiB gets at start, or nothing when it has enough.
std::optional<MemoryWarning> MemoryWarningFor(std::int64_t installedMb);

// Measures the installed memory once into InstalledMemoryMb (through the context's memory query, or the operating
// system's when it has none) and, on a small machine, shows the memory warning.
void StartUpMemoryCheck(const GameContext& context);

} // namespace velmora
