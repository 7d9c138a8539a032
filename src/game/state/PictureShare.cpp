/*
 * Shares decoded pictures by name; unused ones go at the next lookup, not when released.
 */
#include "game/state/PictureShare.h"

namespace velmora {

Bitmap PictureShare::find(const QString& name)
{
    // Comes before the search, so a picture only this share holds counts as missing.
    letGoOfUnused();
    const auto found = m_pictures.constFind(name);
    return found == m_pictures.cend() ? Bitmap() : *found;
}

void PictureShare::keep(const QString& name, const Bitmap& picture)
{
    if (!picture.isEmpty())
        m_pictures.insert(name, picture);
}

void PictureShare::letGoOfUnused()
{
    m_pictures.removeIf([](const auto& entry) { return entry.value().soleHolder(); });
}

} // namespace velmora
