#include "platform/NewestPicture.h"

#include <utility>

namespace velmora {

bool NewestPicture::put(QImage picture)
{
    // The old picture is released outside the lock: freeing a large picture is slow.
    QImage replaced;
    bool wasEmpty = false;
    {
        const std::lock_guard lock(m_mutex);
        replaced = std::exchange(m_waiting, std::move(picture));
        wasEmpty = !m_hasPicture;
        m_hasPicture = true;
    }
    return wasEmpty;
}

bool NewestPicture::take(QImage& picture)
{
    const std::lock_guard lock(m_mutex);
    if (!m_hasPicture)
        return false;
    picture = std::exchange(m_waiting, QImage());
    m_hasPicture = false;
    return true;
}

void NewestPicture::clear()
{
    QImage dropped;
    const std::lock_guard lock(m_mutex);
    dropped = std::exchange(m_waiting, QImage());
    m_hasPicture = false;
}

} // namespace velmora
