#pragma once

#include "platform/RegularFile.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// The outcome of opening a pack: usable, absent, there but not to be opened (permissions, or not a file at all),
// or opened but unusable as a whole.
enum class PackOpenStatus { Opened, Missing, Unopenable, Damaged };

// Why a pack's index cannot be used.
enum class PackDamage {
    None,
    TooShort,
    BadBlockLength,
    BlockPastEnd,
    IndexTooLarge,
    NonAsciiByte,
    TooFewOffsetLines,
    NoEntries,
    EntryTooLarge,
};

// Why one entry cannot be read; the rest of the pack stays usable.
enum class EntryFault { None, NegativeOffset, NegativeSize, ZeroSize, Overflow, OutsideFile };

// Where one payload lies, as the index gives it.
struct PackEntry {
    qint64 offset = 0; // from the start of the file
    qint64 size = 0;
    EntryFault fault = EntryFault::None;
};

enum class PackReadStatus { Read, NotFound, Unreadable };

// One payload read from the pack, or why there is none.
struct PackRead {
    PackReadStatus status = PackReadStatus::NotFound;
    QByteArray bytes;
};

// Read-only access to a picture pack. The index is read and checked once when the pack opens; payloads are read
// from the open file on demand. Nothing is read outside the file, and no number from the file is taken on trust.
class ResourcePack {
public:
    // Opens the pack at `path` without ever waiting on it and reads its index; on any status but Opened the pack
    // holds no entries.
    PackOpenStatus open(const QString& path);
    // True after a successful open.
    bool isOpen() const { return m_file.isOpen(); }
    // Why the last open reported Damaged (None otherwise).
    PackDamage damage() const { return m_damage; }
    // Why the last open failed, in words for a log: no file, why it could not be opened, or what is damaged.
    QString failureReason() const;

    // The first entry called exactly `name` (case-sensitive), whether readable or not.
    std::optional<PackEntry> find(const QString& name) const;
    // The payload of the first entry called `name`.
    PackRead readEntry(const QString& name);
    // The payload of entry `index` (0 to entryCount() - 1).
    PackRead readEntryAt(qsizetype index);

    // Number of entries, duplicates included.
    qsizetype entryCount() const { return m_names.size(); }
    // Entry names in index order.
    const QStringList& names() const { return m_names; }
    // Entry `index` (0 to entryCount() - 1).
    const PackEntry& entryAt(qsizetype index) const { return m_entries.at(index); }

private:
    PackOpenStatus fail(PackOpenStatus status);
    PackDamage readIndex();

    QFile m_file;
    PackOpenStatus m_status = PackOpenStatus::Missing;
    FileOpenResult m_openResult;
    PackDamage m_damage = PackDamage::None;
    QStringList m_names;
    QList<PackEntry> m_entries;
    QHash<QString, qsizetype> m_firstIndexOfName;
};

// A short English description of a damage, for tools and logs.
QString describe(PackDamage damage);
// A short English description of an entry fault, for tools and logs.
QString describe(EntryFault fault);

} // namespace velmora
