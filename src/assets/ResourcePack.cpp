#include "assets/ResourcePack.h"

#include "assets/PackIndexText.h"
#include "assets/ResourcePackFormat.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

namespace {

using namespace packformat;

bool isAsciiText(const QByteArray& block)
{
    return std::none_of(block.cbegin(), block.cend(),
                        [](char c) { return static_cast<unsigned char>(c) > HighestTextByte; });
}

// Checks one entry against the file; the index numbers are only hints until they pass this.
PackEntry placeEntry(std::optional<qint32> listedOffset, std::optional<qint32> listedSize, qint64 payloadStart,
                     qint64 fileSize)
{
    PackEntry entry;
    if (!listedOffset || !listedSize) {
        entry.fault = EntryFault::Overflow;
        return entry;
    }
    entry.offset = payloadStart + *listedOffset;
    entry.size = *listedSize;
    if (*listedOffset < 0)
        entry.fault = EntryFault::NegativeOffset;
    else if (entry.size < 0)
        entry.fault = EntryFault::NegativeSize;
    else if (entry.size == 0)
        entry.fault = EntryFault::ZeroSize;
    else if (entry.offset > LargestPosition)
        entry.fault = EntryFault::Overflow;
    else if (entry.offset + entry.size > fileSize)
        entry.fault = EntryFault::OutsideFile;
    return entry;
}

} // namespace

PackOpenStatus ResourcePack::open(const QString& path)
{
    m_damage = PackDamage::None;
    m_names.clear();
    m_entries.clear();
    m_firstIndexOfName.clear();

    // Unbuffered: every payload is one seek and one read, and a read always sees the file as it is now.
    m_openResult = OpenRegularFile(m_file, path, QIODevice::Unbuffered);
    if (m_openResult.refusal == FileRefusal::Missing)
        return fail(PackOpenStatus::Missing);
    if (!m_openResult.ok())
        return fail(PackOpenStatus::Unopenable);
    m_damage = readIndex();
    if (m_damage != PackDamage::None)
        return fail(PackOpenStatus::Damaged);
    m_status = PackOpenStatus::Opened;
    return m_status;
}

PackOpenStatus ResourcePack::fail(PackOpenStatus status)
{
    m_file.close();
    m_status = status;
    m_names.clear();
    m_entries.clear();
    m_firstIndexOfName.clear();
    return status;
}

QString ResourcePack::failureReason() const
{
    switch (m_status) {
    case PackOpenStatus::Opened:
        return {};
    case PackOpenStatus::Missing:
    case PackOpenStatus::Unopenable:
        return m_openResult.reason;
    case PackOpenStatus::Damaged:
        return describe(m_damage);
    }
    return {};
}

PackDamage ResourcePack::readIndex()
{
    const qint64 fileSize = m_file.size();
    if (fileSize < HeaderLength)
        return PackDamage::TooShort;

    const QByteArray header = m_file.read(HeaderLength);
    if (header.size() != HeaderLength)
        return PackDamage::TooShort;
    const auto offsetBlockLength = parseIndexNumber(QByteArrayView(header).first(HeaderFieldLength));
    const auto nameBlockLength = parseIndexNumber(QByteArrayView(header).sliced(HeaderFieldLength));
    if (!offsetBlockLength || !nameBlockLength || *offsetBlockLength <= 0 || *nameBlockLength <= 0)
        return PackDamage::BadBlockLength;
    const qint64 payloadStart = HeaderLength + qint64(*offsetBlockLength) + qint64(*nameBlockLength);
    if (payloadStart > fileSize)
        return PackDamage::BlockPastEnd;
    // Checked before a byte of the index is read: a header may claim a gigabyte of index in a file that big.
    if (*offsetBlockLength > MaxIndexBlockLength || *nameBlockLength > MaxIndexBlockLength)
        return PackDamage::IndexTooLarge;

    const QByteArray offsetBlock = m_file.read(*offsetBlockLength);
    const QByteArray nameBlock = m_file.read(*nameBlockLength);
    if (offsetBlock.size() != *offsetBlockLength || nameBlock.size() != *nameBlockLength)
        return PackDamage::BlockPastEnd;
    if (!isAsciiText(offsetBlock) || !isAsciiText(nameBlock))
        return PackDamage::NonAsciiByte;

    const QList<QByteArrayView> offsetLines = splitIndexLines(offsetBlock);
    const QList<QByteArrayView> nameLines = splitIndexLines(nameBlock);
    // A name block that a NUL byte ends at once names nothing: a pack without pictures is no pack.
    if (nameLines.isEmpty())
        return PackDamage::NoEntries;
    if (offsetLines.size() / OffsetLinesPerEntry < nameLines.size())
        return PackDamage::TooFewOffsetLines;

    // An entry claiming more than any picture holds makes the whole index a lie: in a sparse file of a few
    // megabytes that looks like gigabytes, every such entry would otherwise be read in full.
    for (qsizetype i = 0; i < nameLines.size(); ++i) {
        const std::optional<qint32> size = parseIndexNumber(offsetLines[OffsetLinesPerEntry * i + 1]);
        if (size && *size > MaxEntryLength)
            return PackDamage::EntryTooLarge;
    }

    m_names.reserve(nameLines.size());
    m_entries.reserve(nameLines.size());
    for (qsizetype i = 0; i < nameLines.size(); ++i) {
        m_names.append(QString::fromLatin1(nameLines[i]));
        m_entries.append(placeEntry(parseIndexNumber(offsetLines[OffsetLinesPerEntry * i]),
                                    parseIndexNumber(offsetLines[OffsetLinesPerEntry * i + 1]), payloadStart,
                                    fileSize));
    }
    // A later entry with the same name is never reached: filled from the last entry to the first, the first one
    // listed is what stays.
    m_firstIndexOfName.reserve(m_names.size());
    for (qsizetype i = m_names.size() - 1; i >= 0; --i)
        m_firstIndexOfName.insert(m_names.at(i), i);
    return PackDamage::None;
}

std::optional<PackEntry> ResourcePack::find(const QString& name) const
{
    const auto it = m_firstIndexOfName.constFind(name);
    if (it == m_firstIndexOfName.cend())
        return std::nullopt;
    return m_entries.at(*it);
}

PackRead ResourcePack::readEntry(const QString& name)
{
    const auto it = m_firstIndexOfName.constFind(name);
    if (it == m_firstIndexOfName.cend())
        return {PackReadStatus::NotFound, {}};
    return readEntryAt(*it);
}

PackRead ResourcePack::readEntryAt(qsizetype index)
{
    if (index < 0 || index >= m_entries.size())
        return {PackReadStatus::NotFound, {}};
    const PackEntry& entry = m_entries.at(index);
    if (entry.fault != EntryFault::None || !m_file.seek(entry.offset))
        return {PackReadStatus::Unreadable, {}};
    QByteArray bytes = m_file.read(entry.size);
    // The file may have shrunk since it was opened; a short read is as bad as a bad offset.
    if (bytes.size() != entry.size)
        return {PackReadStatus::Unreadable, {}};
    return {PackReadStatus::Read, std::move(bytes)};
}

QString describe(PackDamage damage)
{
    switch (damage) {
    case PackDamage::None:
        return QStringLiteral("no damage");
    case PackDamage::TooShort:
        return QCoreApplication::translate("Reasons", "the file is too short for the header");
    case PackDamage::BadBlockLength:
        return QCoreApplication::translate("Reasons", "a block length in the header is not a positive number");
    case PackDamage::BlockPastEnd:
        return QCoreApplication::translate("Reasons", "the index runs past the end of the file");
    case PackDamage::IndexTooLarge:
        return QCoreApplication::translate("Reasons", "the header claims an index larger than %1 bytes")
            .arg(MaxIndexBlockLength);
    case PackDamage::NonAsciiByte:
        return QCoreApplication::translate("Reasons", "the index holds a byte above 127");
    case PackDamage::TooFewOffsetLines:
        return QCoreApplication::translate("Reasons", "the offset block has fewer than two lines per name");
    case PackDamage::NoEntries:
        return QCoreApplication::translate("Reasons", "the index names no pictures");
    case PackDamage::EntryTooLarge:
        return QCoreApplication::translate("Reasons", "an entry claims more than %1 bytes, more than any picture holds")
            .arg(MaxEntryLength);
    }
    return {};
}

QString describe(EntryFault fault)
{
    switch (fault) {
    case EntryFault::None:
        return QStringLiteral("no fault");
    case EntryFault::NegativeOffset:
        return QStringLiteral("its offset is negative");
    case EntryFault::NegativeSize:
        return QStringLiteral("its size is negative");
    case EntryFault::ZeroSize:
        return QStringLiteral("its size is zero");
    case EntryFault::Overflow:
        return QStringLiteral("its offset or size is too large");
    case EntryFault::OutsideFile:
        return QStringLiteral("it runs past the end of the file");
    }
    return {};
}

} // namespace velmora
