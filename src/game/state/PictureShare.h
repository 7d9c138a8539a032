#pragma once

#include "platform/Bitmap.h"

#include <QHash>
#include <QString>

namespace velmora {

// The pack pictures that are decoded and still on screen or in a work bitmap, by name: asking for one of them
// again shares its pixels instead of decoding a second copy. A picture nobody else holds any more is let go.
class PictureShare {
public:
    // The picture called `name` while someone still holds it; an empty bitmap otherwise.
    Bitmap find(const QString& name);
    // Remembers `picture` as the decoded `name`.
    void keep(const QString& name, const Bitmap& picture);
    void clear() { m_pictures.clear(); }

private:
    // Drops the pictures only this share still holds.
    void letGoOfUnused();

    QHash<QString, Bitmap> m_pictures;
};

} // namespace velmora
