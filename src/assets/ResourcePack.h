#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// The outcome of opening a pack: usable, absent, or unusable as a whole.
enum class PackOpenStatus { Opened, Missing, Damaged };

// Why a pack's index cannot be used.
enum class PackDamage {
    None,
    Unopenable,
    TooShort,
    BadBlockLength,
    BlockPastEnd,
    NonAsciiByte,
    TooFewOffsetLines,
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
    // Opens the pack at `path` and reads its index; on any status but Opened the pack holds no entries.
    PackOpenStatus open(const QString& path);
    // True after a successful open.
    bool isOpen() const { return m_file.isOpen(); }
    // Why the last open reported Damaged (None otherwise).
    PackDamage damage() const { return m_damage; }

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
    PackOpenStatus fail(PackDamage damage);
    PackDamage readIndex();

    QFile m_file;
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
