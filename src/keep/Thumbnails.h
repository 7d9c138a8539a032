#pragma once

#include "platform/NewestValue.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>
#include <vector>

namespace velmora {

// The desktop's shared thumbnail cache (the freedesktop convention): large thumbnails, 256 pixels on their longer
// side, named by the MD5 of the picture's file URI, carrying the URI and the picture's modification time.
inline constexpr int ThumbnailSide = 256;

// The cache folder of the large thumbnails under `cacheHome` (the desktop's cache folder, ~/.cache).
QString LargeThumbnailFolder(const QString& cacheHome);

// The thumbnail of the picture at `path`: the cached one when it belongs to the picture as it is now, else made from
// the picture and written to the cache (whole or not at all; a cache that cannot be written only costs the next
// making). A null image for a file that is not a readable picture.
QImage ThumbnailOf(const QString& path, const QString& thumbnailFolder);

// One page of the gallery as far as its thumbnails are made: one image per path asked for, null until made (or for
// a picture that could not be read, with Unreadable set).
struct ThumbnailPage {
    QStringList Paths;
    std::vector<QImage> Thumbnails;
    std::vector<bool> Unreadable;
    bool Done = false;
};

// Makes the thumbnails of one page at a time on a thread of its own; after each one, the page so far is handed over
// whole, so the UI thread's poll always finds the newest state of the page.
class ThumbnailMaker {
public:
    ThumbnailMaker() = default;
    ~ThumbnailMaker();
    ThumbnailMaker(const ThumbnailMaker&) = delete;
    ThumbnailMaker& operator=(const ThumbnailMaker&) = delete;

    // Starts on `paths`, dropping the page in hand (the thread stops after its current picture).
    void start(QStringList paths, QString thumbnailFolder);
    // The page as far as it has come since the last take; nothing when nothing new came.
    std::optional<ThumbnailPage> take() { return m_page.take(); }

private:
    void stop();

    std::thread m_worker;
    std::atomic<bool> m_stop { false };
    NewestValue<ThumbnailPage> m_page;
};

} // namespace velmora
