#pragma once

#include <QImage>

#include <QSize>

#include <cstddef>
#include <unordered_map>
#include <vector>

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
    // How many pictures one source may keep: a picture per size, or only its latest (for pictures of a node's
    // content, which a change of the node makes useless at once).
    enum class Keep { EverySize, LatestOnly };
    explicit RenderCache(Keep keep = Keep::EverySize) : m_keep(keep) { }

    // The cached picture for `key`, or nullptr; a hit counts as a use in the current frame.
    const QImage* find(const RenderKey& key);
    // Keeps `image` under `key` and returns the kept copy.
    const QImage& store(const RenderKey& key, QImage image);
    // Closes a frame: entries unused for more than KeepFrames frames are dropped.
    void endFrame();
    // Notes that `source` is wanted at `size` this frame; true when the frame before wanted it at other sizes only:
    // a picture growing or shrinking from frame to frame, not worth keeping at each size.
    bool sizeChanging(quint64 source, QSize size);
    std::size_t size() const { return m_entries.size(); }
    // The bytes of pixels held by the kept pictures.
    qsizetype pictureBytes() const;
    // Drops the picture kept under `key`, if any.
    void erase(const RenderKey& key);
    // As erase, handing the dropped picture back (null when there was none).
    QImage take(const RenderKey& key);
    // With LatestOnly: drops the picture `source` keeps, before a new one of it is made, so that the two are never
    // held at once.
    void eraseLatest(quint64 source);
    // With LatestOnly: as eraseLatest, handing the dropped picture back (null when there was none), so that its
    // memory may hold the new one.
    QImage takeLatest(quint64 source);
    void clear()
    {
        m_entries.clear();
        m_latest.clear();
    }

    static constexpr quint64 KeepFrames = 30;

private:
    struct Entry {
        QImage image;
        quint64 lastUsed = 0;
    };
    // The sizes a source was wanted at in its last two frames.
    struct SizeHistory {
        std::vector<QSize> previous;
        std::vector<QSize> current;
        quint64 frame = 0;
    };
    Keep m_keep;
    std::unordered_map<RenderKey, Entry, RenderKeyHash> m_entries;
    // With LatestOnly: the key each source's picture is kept under.
    std::unordered_map<quint64, RenderKey> m_latest;
    std::unordered_map<quint64, SizeHistory> m_sizes;
    quint64 m_frame = 0;
};

} // namespace velmora
