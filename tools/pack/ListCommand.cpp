/*
 * Prints one tab-separated line per entry in the pack's own order; an entry with a fault gets a
 * fourth column and the listing carries on, still returning 0.
 */
#include "Commands.h"
#include "ToolPack.h"

#include <QTextStream>

namespace velmora::packtool {

int runList(const QStringList& args)
{
    ResourcePack pack;
    openOrFail(pack, args.at(0));
    QTextStream out(stdout);
    for (qsizetype i = 0; i < pack.entryCount(); ++i) {
        const PackEntry& entry = pack.entryAt(i);
        out << pack.names().at(i) << '\t' << entry.size << '\t' << entry.offset;
        if (entry.fault != EntryFault::None)
            out << "\tunreadable: " << describe(entry.fault);
        out << '\n';
    }
    return 0;
}

} // namespace velmora::packtool
