/*
 * Locates the default picture pack through the program's own file locations and reads single
 * entries from it.
 */
#include "DefaultContent.h"

#include "assets/PackFileName.h"
#include "assets/ResourcePack.h"

#include <QTemporaryDir>

namespace velmora::bench {

QString ProgramPath()
{
    return QStringLiteral(VELMORA_BENCH_PROGRAM_PATH);
}

FileLocations ProgramLocations(const QString& home)
{
    return MakeFileLocations(home, ProgramPath());
}

QString DefaultPackPath()
{
    // Working the locations out creates a settings folder; it must not be the user's.
    const QTemporaryDir home;
    // The temporary folder is deleted on return; the path outlives it because the pack lies beside
    // the program.
    return CombinePath(ProgramLocations(home.path()).ResourceFolder, PackFileName());
}

std::optional<QByteArray> DefaultPackBytes(const QString& name)
{
    ResourcePack pack;
    // An unopened pack and an unreadable entry both give nothing, so callers cannot tell them
    // apart.
    if (pack.open(DefaultPackPath()) != PackOpenStatus::Opened)
        return std::nullopt;
    PackRead read = pack.readEntry(name);
    if (read.status != PackReadStatus::Read)
        return std::nullopt;
    return std::move(read.bytes);
}

} // namespace velmora::bench
