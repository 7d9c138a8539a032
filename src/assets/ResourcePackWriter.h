#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// One picture to be packed: its asset name and its encoded bytes.
struct PackItem {
    QString name;
    QByteArray bytes;
};

// Builds pack files. The same items in the same order always give the same bytes.
class ResourcePackWriter {
public:
    // Adds an entry after the ones already added.
    void add(const QString& name, const QByteArray& bytes);
    // The whole pack file, or nullopt with `fault` set when the items cannot form a valid pack
    // (no items, an empty payload, a name that is empty or not one line of printable ASCII, or a pack of 2 GiB or more).
    std::optional<QByteArray> build(QString* fault) const;

private:
    QList<PackItem> m_items;
};

} // namespace velmora
