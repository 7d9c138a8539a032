#include "platform/RenderCache.h"

#include <QHashFunctions>

namespace velmora {

std::size_t RenderKeyHash::operator()(const RenderKey& key) const noexcept
{
    return qHashMulti(0, key.source, key.variant, key.width, key.height);
}

const QImage* RenderCache::find(const RenderKey& key)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return nullptr;
    it->second.lastUsed = m_frame;
    return &it->second.image;
}

const QImage& RenderCache::store(const RenderKey& key, QImage image)
{
    Entry& entry = m_entries[key];
    entry.image = std::move(image);
    entry.lastUsed = m_frame;
    return entry.image;
}

void RenderCache::endFrame()
{
    std::erase_if(m_entries, [this](const auto& item) { return m_frame - item.second.lastUsed > KeepFrames; });
    ++m_frame;
}

} // namespace velmora
