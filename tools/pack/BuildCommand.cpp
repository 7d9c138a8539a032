/*
 * Packs the pictures of one folder into a single file. Files are picked by suffix, keyed by name,
 * then read and header-checked one by one as they are handed to ResourcePackWriter. The output is
 * written last, so a bad input file is reported before an existing pack is touched.
 */
#include "AtomicFile.h"
#include "Commands.h"
#include "ToolFault.h"
#include "ToolPack.h"

#include "assets/ResourcePackWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTextStream>

#include <map>

namespace velmora::packtool {

namespace {

bool isPictureFile(const QFileInfo& file)
{
    // The format list is asked for once and kept; the suffix is lower-cased, so "A.PNG" matches
    // "png".
    static const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    return formats.contains(file.suffix().toLower().toLatin1());
}

QByteArray readPicture(const QFileInfo& file)
{
    QFile in(file.filePath());
    if (!in.open(QIODevice::ReadOnly))
        fault(file.filePath(), QStringLiteral("cannot be read: %1").arg(in.errorString()));
    QByteArray bytes = in.readAll();
    // The header is enough to refuse a file that is no picture at all; `verify` decodes every payload in full.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The reader gets only the bytes, not the file name, so the content decides: plain text named
    // a.png is refused here.
    QImageReader reader(&buffer);
    if (!reader.canRead() || !reader.size().isValid())
        fault(file.filePath(), QStringLiteral("is not a picture"));
    return bytes;
}

} // namespace

int runBuild(const QStringList& args)
{
    const QString folder = args.at(0);
    const QString out = args.at(1);
    const QDir dir(folder);
    if (!dir.exists())
        fault(folder, QStringLiteral("no such folder"));

    // Sorting by the name's bytes keeps the pack identical whatever order the file system lists the folder in.
    std::map<QByteArray, QFileInfo> byName;
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!isPictureFile(file))
            continue;
        const QString name = file.completeBaseName();
        // The key drops only the last suffix, so a.png and a.jpg both become "a" and the second
        // one met is refused, while a.b.png stays apart as "a.b".
        const auto [existing, inserted] = byName.emplace(name.toUtf8(), file);
        if (!inserted)
            fault(file.filePath(), QStringLiteral("has the same name as %1").arg(existing->second.fileName()));
    }
    if (byName.empty())
        fault(folder, QStringLiteral("holds no picture files"));

    ResourcePackWriter writer;
    for (const auto& picture : byName)
        writer.add(picture.second.completeBaseName(), readPicture(picture.second));
    QString why;
    // When no pack comes back, `why` is the reason reported against the folder.
    const std::optional<QByteArray> pack = writer.build(&why);
    if (!pack)
        fault(folder, why);
    writeFileAtomically(out, *pack);

    QTextStream(stdout) << out << ": " << pictureCount(qsizetype(byName.size())) << ", " << pack->size() << " bytes\n";
    return 0;
}

} // namespace velmora::packtool
