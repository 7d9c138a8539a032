#include "shell/ProcessStartTime.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <time.h>
#include <unistd.h>

namespace velmora {

std::optional<qint64> MillisecondsSinceProcessStart()
{
    // The start time is in /proc/self/stat, in clock ticks since boot; it is held against the boot-time clock now.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The program name (field 2) may hold spaces and brackets; the fields after its last ')' are plain numbers.
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    constexpr qsizetype StartTimeAfterName = 22 - 3; // field 22, counting field 3 as the first after the name
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    bool ok = false;
    const qint64 startTicks = fields.value(StartTimeAfterName).toLongLong(&ok);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now {};
    if (!ok || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::nullopt;
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000 - startTicks * 1000 / ticksPerSecond;
}

} // namespace velmora
