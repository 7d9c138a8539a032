#pragma once

#include <QImage>

#include <cstddef>
#include <unordered_map>

namespace velmora {

// What a cached picture was made from: a source identity, the variant made of it, and the pixel size.
struct RenderKey {
    quint64 source = 0;
    quint64 variant = 0;
    int width = 0;
    int height = 0;

    bool operator==(const RenderKey&) const = default;
};

struct RenderKeyHash {
    std::size_t operator()(const RenderKey& key) const noexcept;
};

// Pictures made once and blitted on the following frames. An entry that no frame used for a while is dropped, so a
// picture that left the screen does not hold memory for the rest of the run.
class RenderCache {
public:
    // The cached picture for `key`, or nullptr; a hit counts as a use in the current frame.
    const QImage* find(const RenderKey& key);
    // Keeps `image` under `key` and returns the kept copy.
    const QImage& store(const RenderKey& key, QImage image);
    // Closes a frame: entries unused for more than KeepFrames frames are dropped.
    void endFrame();
    std::size_t size() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }

    static constexpr quint64 KeepFrames = 30;

private:
    struct Entry {
        QImage image;
        quint64 lastUsed = 0;
    };
    std::unordered_map<RenderKey, Entry, RenderKeyHash> m_entries;
    quint64 m_frame = 0;
};

} // namespace velmora
