/*
 * Keeps rendered pictures by key and ages them by a frame counter that endFrame() advances. With
 * LatestOnly, a second map names the one key each source holds, and storing, taking and ageing
 * keep it in step with the entries.
 */
#include "platform/RenderCache.h"

#include <QHashFunctions>

#include <algorithm>
#include <utility>

namespace velmora {

std::size_t RenderKeyHash::operator()(const RenderKey& key) const noexcept
{
    return qHashMulti(0, key.source, key.variant, key.width, key.height);
}

const QImage* RenderCache::find(const RenderKey& key)
{
    // The pointer returned stays valid while other entries are added, but not once this one is
    // dropped.
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return nullptr;
    it->second.lastUsed = m_frame;
    return &it->second.image;
}

const QImage& RenderCache::store(const RenderKey& key, QImage image)
{
    if (m_keep == Keep::LatestOnly) {
        const auto [latest, first] = m_latest.try_emplace(key.source, key);
        // The same key again is simply overwritten below; a different one pushes out the source's
        // older picture.
        if (!first && !(latest->second == key))
            m_entries.erase(std::exchange(latest->second, key));
    }
    Entry& entry = m_entries[key];
    entry.image = std::move(image);
    entry.lastUsed = m_frame;
    return entry.image;
}

void RenderCache::erase(const RenderKey& key)
{
    take(key);
}

QImage RenderCache::take(const RenderKey& key)
{
    QImage taken;
    if (const auto entry = m_entries.find(key); entry != m_entries.end()) {
        taken = std::move(entry->second.image);
        m_entries.erase(entry);
    }
    std::erase_if(m_latest, [&key](const auto& item) { return item.second == key; });
    return taken;
}

void RenderCache::eraseLatest(quint64 source)
{
    takeLatest(source);
}

QImage RenderCache::takeLatest(quint64 source)
{
    const auto latest = m_latest.find(source);
    if (latest == m_latest.end())
        return {};
    // A copy: taking it drops the entry that holds it.
    const RenderKey key = latest->second;
    return take(key);
}

qsizetype RenderCache::pictureBytes() const
{
    qsizetype bytes = 0;
    for (const auto& [key, entry] : m_entries)
        bytes += entry.image.sizeInBytes();
    return bytes;
}

bool RenderCache::sizeChanging(quint64 source, QSize size)
{
    SizeHistory& history = m_sizes[source];
    if (history.frame != m_frame) {
        // Only the frame directly before counts: 100 wide in frame 7 and 101 in frame 8 gives
        // true, but with frame 8 skipped, 101 in frame 9 gives false.
        const bool lastFrame = history.frame + 1 == m_frame;
        history.previous = lastFrame ? std::move(history.current) : std::vector<QSize> {};
        history.current.clear();
        history.frame = m_frame;
    }
    if (std::find(history.current.begin(), history.current.end(), size) == history.current.end())
        history.current.push_back(size);
    return !history.previous.empty()
        && std::find(history.previous.begin(), history.previous.end(), size) == history.previous.end();
}

void RenderCache::endFrame()
{
    // A picture last used in frame 10 survives the end of frame 40 and goes at the end of frame
    // 41.
    std::erase_if(m_entries, [this](const auto& item) { return m_frame - item.second.lastUsed > KeepFrames; });
    // Must follow the line above, which decides which keys still have an entry.
    std::erase_if(m_latest, [this](const auto& item) { return !m_entries.contains(item.second); });
    std::erase_if(m_sizes, [this](const auto& item) { return m_frame - item.second.frame > KeepFrames; });
    ++m_frame;
}

} // namespace velmora
