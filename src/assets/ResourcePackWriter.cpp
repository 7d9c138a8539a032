/*
 * Gathers pictures in order and lays them out as one byte array: two header lengths, offset block,
 * name block, payloads. Building goes over the items twice, first to check them and write the
 * index, then to append their bytes; both passes must keep the same order, or the offsets would
 * point at the wrong picture.
 */
#include "assets/ResourcePackWriter.h"

#include "assets/ResourcePackFormat.h"

#include <algorithm>

namespace velmora {

namespace {

using namespace packformat;

const QByteArray LineBreak = QByteArrayLiteral("\r\n");
constexpr char FirstPrintable = ' ';

bool isPackableName(const QString& name)
{
    // A line break inside a name would split it into two index lines and shift every later name
    // against its offset.
    return !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return c.unicode() >= FirstPrintable && c.unicode() <= HighestTextByte;
    });
}

QByteArray headerField(qint64 length)
{
    // Padded with zeros to the fixed field width: 120 becomes "000000120".
    return QByteArray::number(length).rightJustified(HeaderFieldLength, '0');
}

} // namespace

void ResourcePackWriter::add(const QString& name, const QByteArray& bytes)
{
    m_items.append({name, bytes});
}

std::optional<QByteArray> ResourcePackWriter::build(QString* fault) const
{
    const auto refuse = [fault](const QString& why) -> std::optional<QByteArray> {
        // A caller that does not want the reason may pass null.
        if (fault)
            *fault = why;
        return std::nullopt;
    };
    if (m_items.isEmpty())
        return refuse(QStringLiteral("a pack needs at least one picture"));

    QByteArray offsetBlock;
    QByteArray nameBlock;
    qint64 payloadLength = 0;
    for (const PackItem& item : m_items) {
        if (!isPackableName(item.name))
            return refuse(QStringLiteral("the name \"%1\" is not one line of printable ASCII").arg(item.name));
        if (item.bytes.isEmpty())
            return refuse(QStringLiteral("the picture \"%1\" is empty").arg(item.name));
        offsetBlock += QByteArray::number(payloadLength) + LineBreak + QByteArray::number(item.bytes.size()) + LineBreak;
        nameBlock += item.name.toLatin1() + LineBreak;
        payloadLength += item.bytes.size();
    }
    // The game refuses an index larger than this as damaged, so no pack may be written with one.
    if (offsetBlock.size() > MaxIndexBlockLength || nameBlock.size() > MaxIndexBlockLength)
        return refuse(QStringLiteral("the index would be larger than %1 bytes").arg(MaxIndexBlockLength));
    const qint64 total = HeaderLength + offsetBlock.size() + nameBlock.size() + payloadLength;
    if (total > LargestPosition)
        return refuse(QStringLiteral("the pack would reach 2 GiB"));

    QByteArray pack;
    pack.reserve(total);
    pack += headerField(offsetBlock.size());
    pack += headerField(nameBlock.size());
    pack += offsetBlock;
    pack += nameBlock;
    for (const PackItem& item : m_items)
        pack += item.bytes;
    return pack;
}

} // namespace velmora
