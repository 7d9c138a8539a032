#pragma once

#include "platform/NewestValue.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace velmora {

// One size of the desktop's shared thumbnail cache (the freedesktop convention): thumbnails `Side` pixels on their
// longer side in a folder of their own, named by the MD5 of the picture's file URI and carrying the URI and the
// picture's modification time.
struct ThumbnailSize {
    const char* Folder;
    int Side;
};

inline constexpr std::array<ThumbnailSize, 4> ThumbnailSizes { {
    { "normal", 128 },
    { "large", 256 },
    { "x-large", 512 },
    { "xx-large", 1024 },
} };

// The smallest size whose thumbnails are at least `shownSide` pixels on their longer side, the largest when none is.
const ThumbnailSize& ThumbnailSizeShowing(int shownSide);

// The folder of the thumbnails of `size` under `cacheHome` (the desktop's cache folder, ~/.cache).
QString ThumbnailFolder(const QString& cacheHome, const ThumbnailSize& size);

// The thumbnail of `size` of the picture at `path`: the cached one when it belongs to the picture as it is now, else
// made from the picture and written to the cache under `cacheHome` (whole or not at all; a cache that cannot be
// written only costs the next making). A null image for a file that is not a readable picture.
QImage ThumbnailOf(const QString& path, const QString& cacheHome, const ThumbnailSize& size);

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

    // Starts on `paths`, thumbnails of `size`, dropping the page in hand (the thread stops after its current picture).
    void start(QStringList paths, QString cacheHome, const ThumbnailSize& size);
    // Stops making thumbnails and drops the page in hand.
    void forget();
    // The page as far as it has come since the last take; nothing when nothing new came.
    std::optional<ThumbnailPage> take() { return m_page.take(); }

private:
    void stop();

    std::thread m_worker;
    std::atomic<bool> m_stop { false };
    NewestValue<ThumbnailPage> m_page;
};

} // namespace velmora
