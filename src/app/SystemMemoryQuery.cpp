/*
 * Asks the sysinfo call for the installed memory and parses /proc/meminfo only when that gives
 * nothing. Both ways return nothing rather than a product that has overflowed 64 bits.
 */
#include "app/SystemMemoryQuery.h"

#include <QFile>

#include <sys/sysinfo.h>

namespace velmora {

namespace {

std::optional<std::uint64_t> fromSysinfo()
{
    struct sysinfo info { };
    if (sysinfo(&info) != 0 || info.totalram == 0)
        return std::nullopt;
    // totalram counts blocks of mem_unit bytes, so 4194304 blocks of 4096 make 17179869184 bytes.
    // A unit of 0 is taken as 1, which also keeps the overflow test below from dividing by zero.
    const std::uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
    const std::uint64_t total = info.totalram;
    if (total > UINT64_MAX / unit)
        return std::nullopt;
    return total * unit;
}

// "MemTotal:       16318716 kB"
std::optional<std::uint64_t> fromProcMeminfo()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    constexpr qint64 LongestLine = 256;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(LongestLine).simplified();
        if (!line.startsWith("MemTotal:"))
            continue;
        const QList<QByteArray> parts = line.split(' ');
        bool ok = false;
        // ok stays false when the shape or the unit differs, so such a line gives nothing.
        const std::uint64_t kib = parts.size() == 3 && parts[2] == "kB" ? parts[1].toULongLong(&ok) : 0;
        if (!ok || kib > UINT64_MAX / 1024)
            return std::nullopt;
        return kib * 1024;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::uint64_t> SystemMemoryQuery::installedBytes() const
{
    if (const auto bytes = fromSysinfo())
        return bytes;
    return fromProcMeminfo();
}

} // namespace velmora
