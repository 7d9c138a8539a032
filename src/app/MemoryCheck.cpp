#include "app/MemoryCheck.h"

#include "app/SystemMemoryQuery.h"
#include "game/GameContext.h"

#include <QCoreApplication>

#include <limits>

namespace velmora {

namespace {

// Below these the machine is warned about; the texts name what the game really wants (384 and 512 Mb).
constexpr std::int64_t TooLittleMemoryMb = 250;
constexpr std::int64_t ReducedEffectsMemoryMb = 500;
constexpr int TooLittleMemoryTicks = 200;
constexpr int ReducedEffectsMemoryTicks = 100;

constexpr std::int64_t BytesPerKiB = 1024;

// `consequence` is the untranslated end of the last sentence.
QString memoryText(std::int64_t installedMb, const char* requiredMb, const char* consequence)
{
    return QCoreApplication::translate("Callout",
        "Warning: your device has only %1 Mb of RAM memory.\r\n"
        "'Velmora' game requires at least %2 Mb of RAM memory.\r\n"
        "Your device has insufficient amount of RAM %3.")
        .arg(installedMb)
        .arg(QLatin1StringView(requiredMb), QCoreApplication::translate("Callout", consequence));
}

} // namespace

std::int64_t InstalledMemoryMbFrom(std::optional<std::uint64_t> installedBytes)
{
    // The failure value -1 truncates to 0 MiB, so a failed query warns as the smallest machine would.
    const std::int64_t bytes = installedBytes
        ? static_cast<std::int64_t>(std::min<std::uint64_t>(*installedBytes, std::numeric_limits<std::int64_t>::max()))
        : -1;
    return bytes / BytesPerKiB / BytesPerKiB;
}

std::optional<MemoryWarning> MemoryWarningFor(std::int64_t installedMb)
{
    if (installedMb < TooLittleMemoryMb)
        return MemoryWarning { memoryText(installedMb, "384", QT_TRANSLATE_NOOP("Callout", "to run 'Velmora' game")),
            TooLittleMemoryTicks };
    if (installedMb < ReducedEffectsMemoryMb)
        return MemoryWarning { memoryText(installedMb, "512",
                                   QT_TRANSLATE_NOOP("Callout", "to support full number of graphic game effects")),
            ReducedEffectsMemoryTicks };
    return std::nullopt;
}

void StartUpMemoryCheck(const GameContext& context)
{
    // Without a query of its own the form asks the operating system.
    static const SystemMemoryQuery System;
    const MemoryQuery& memory = context.devices.Memory ? *context.devices.Memory : System;
    context.state.InstalledMemoryMb = InstalledMemoryMbFrom(memory.installedBytes());
    if (const auto warning = MemoryWarningFor(context.state.InstalledMemoryMb))
        context.ShowWarning(warning->text, warning->ticks);
}

} // namespace velmora
