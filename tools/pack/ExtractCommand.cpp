#include "AtomicFile.h"
#include "Commands.h"
#include "ToolFault.h"
#include "ToolPack.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QTextStream>

#include <utility>

namespace velmora::packtool {

namespace {

// A name from the pack becomes a file name only if it cannot climb out of the target folder.
bool isSafeFileName(const QString& name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString pictureSuffix(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QString::fromLatin1(QImageReader(&buffer).format());
}

// The entries to extract: the named ones, or the first entry of every name when none are named.
QList<qsizetype> chosenEntries(const ResourcePack& pack, const QString& path, const QStringList& wanted)
{
    QList<qsizetype> chosen;
    if (wanted.isEmpty()) {
        for (qsizetype i = 0; i < pack.entryCount(); ++i)
            if (pack.names().indexOf(pack.names().at(i)) == i)
                chosen.append(i);
        return chosen;
    }
    for (const QString& name : wanted) {
        const qsizetype index = pack.names().indexOf(name);
        if (index < 0)
            fault(path, QStringLiteral("holds no picture \"%1\"").arg(name));
        chosen.append(index);
    }
    return chosen;
}

} // namespace

int runExtract(const QStringList& args)
{
    const QString path = args.at(0);
    const QString folder = args.at(1);
    ResourcePack pack;
    openOrFail(pack, path);

    // Everything is read and checked before the first file is written, so a bad entry leaves nothing behind.
    QList<std::pair<QString, QByteArray>> files;
    for (const qsizetype index : chosenEntries(pack, path, args.mid(2))) {
        const QString& name = pack.names().at(index);
        if (!isSafeFileName(name))
            fault(path, QStringLiteral("%1 is not a safe file name").arg(entryLabel(pack, index)));
        QByteArray bytes = readOrFail(pack, path, index);
        const QString suffix = pictureSuffix(bytes);
        if (suffix.isEmpty())
            fault(path, QStringLiteral("%1 is not a picture").arg(entryLabel(pack, index)));
        files.append({name + QLatin1Char('.') + suffix, std::move(bytes)});
    }

    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        fault(folder, QStringLiteral("cannot be created"));
    for (const auto& [fileName, bytes] : files)
        writeFileAtomically(dir.filePath(fileName), bytes);
    QTextStream(stdout) << folder << ": " << pictureCount(files.size()) << '\n';
    return 0;
}

} // namespace velmora::packtool
