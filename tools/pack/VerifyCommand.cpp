/*
 * Decodes each entry in index order and discards the picture; the first failure throws out of the
 * loop, so the summary prints only after a full pass.
 */
#include "Commands.h"
#include "ToolPack.h"

#include <QTextStream>

namespace velmora::packtool {

int runVerify(const QStringList& args)
{
    const QString path = args.at(0);
    ResourcePack pack;
    openOrFail(pack, path);
    for (qsizetype i = 0; i < pack.entryCount(); ++i)
        decodeOrFail(pack, path, i);
    QTextStream(stdout) << path << ": " << pictureCount(pack.entryCount()) << ", all readable\n";
    return 0;
}

} // namespace velmora::packtool
