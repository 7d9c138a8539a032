/*
 * Turns failed steps on a pack into a thrown ToolFault, so a command can chain these helpers
 * without checking results. openOrFail comes first, then the reads; decodeOrFail builds on
 * readOrFail, and both name the entry through entryLabel.
 */
#include "ToolPack.h"

#include "ToolFault.h"

namespace velmora::packtool {

void openOrFail(ResourcePack& pack, const QString& path)
{
    switch (pack.open(path)) {
    case PackOpenStatus::Opened:
        return;
    // fault() never returns, so no case runs on into the next.
    case PackOpenStatus::Missing:
    case PackOpenStatus::Unopenable:
        fault(path, pack.failureReason());
    case PackOpenStatus::Damaged:
        fault(path, QStringLiteral("damaged: %1").arg(describe(pack.damage())));
    }
}

QString pictureCount(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 picture") : QStringLiteral("%1 pictures").arg(count);
}

QString entryLabel(const ResourcePack& pack, qsizetype index)
{
    // The name goes in last, so a "%1" inside it stays as it is.
    return QStringLiteral("entry %1 \"%2\"").arg(index).arg(pack.names().at(index));
}

QByteArray readOrFail(ResourcePack& pack, const QString& path, qsizetype index)
{
    PackRead read = pack.readEntryAt(index);
    if (read.status == PackReadStatus::Read)
        return std::move(read.bytes);
    // A failed read of an entry with no recorded fault is put down to a file that ended early.
    const EntryFault why = pack.entryAt(index).fault;
    fault(path, QStringLiteral("%1 cannot be read: %2")
                    .arg(entryLabel(pack, index),
                         why == EntryFault::None ? QStringLiteral("the file ended early") : describe(why)));
}

QImage decodeOrFail(ResourcePack& pack, const QString& path, qsizetype index)
{
    const QImage image = QImage::fromData(readOrFail(pack, path, index));
    if (image.isNull())
        fault(path, QStringLiteral("%1 is not a picture").arg(entryLabel(pack, index)));
    return image;
}

} // namespace velmora::packtool
