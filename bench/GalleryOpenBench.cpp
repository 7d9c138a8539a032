// Opening the gallery on a folder of 1000 kept pictures at a 1280 × 720 view, with the desktop's thumbnail cache
// cold (each thumbnail of the first page made from its picture and written) and warm (each read from the cache):
// from the gallery icon's tap until the first page is on screen with all its thumbnails, beside the same thumbnails
// made or read one after another without the game (what the gallery cannot avoid). The page's first frame, pale
// tiles and all, is counted as page_ms. The game clock follows the wall clock, so the gallery's poll of the
// thumbnails costs what it costs in the game.
#include "KeptPictures.h"
#include "SecondsSince.h"

#include "keep/GalleryControls.h"
#include "keep/KeepControls.h"
#include "keep/KeptPictureFiles.h"
#include "keep/Thumbnails.h"
#include "platform/Nodes.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <thread>

namespace velmora::bench {

namespace {

constexpr QSize View { 1280, 720 };
constexpr int PictureCount = 1000;
constexpr int StepMs = 10;
constexpr auto PollPause = std::chrono::milliseconds(1);

// Play with the tool panel open over a folder of PictureCount kept pictures: one saved by the game, the others
// hard links to it under names of their own (to the gallery, each is a picture of its own; the disk holds one). The
// thumbnail cache is a throw-away folder.
class ThousandPictures {
public:
    ThousandPictures()
    {
        const RectangleNode* save = SaveIconInPlay(m_frames);
        if (!save)
            return;
        SaveThrough(m_frames, *save, StepMs, [] { std::this_thread::yield(); });
        m_frames.pass(BetweenSavesMs, StepMs);
        GameState& state = m_frames.play().state();
        state.ThumbnailCacheHome = m_cache.path();
        const QString folder = KeptPicturesFolder(state.PicturesPath);
        const QStringList saved = KeptPicturesNewestFirst(folder);
        if (saved.size() != 1)
            return;
        std::error_code failed;
        for (int i = 2; i <= PictureCount && !failed; ++i) {
            const QString name = QStringLiteral("Velmora 2026-12-15 18-04-31 %1.png").arg(i);
            std::filesystem::create_hard_link(saved.front().toStdString(), QDir(folder).filePath(name).toStdString(), failed);
        }
        m_firstPage = KeptPicturesNewestFirst(folder).mid(0, qsizetype(GalleryPageSize));
        m_ready = !failed;
    }

    bool ready() const { return m_ready; }
    const QStringList& firstPage() const { return m_firstPage; }
    QString cacheHome() { return m_frames.play().state().ThumbnailCacheHome; }
    // The size the gallery makes its thumbnails in, as it placed them when last opened.
    const ThumbnailSize& thumbnailSize() { return m_frames.play().form().gallery().thumbnailSize(); }
    void emptyCache() { QDir(QDir(cacheHome()).filePath(QStringLiteral("thumbnails"))).removeRecursively(); }

    // Taps the gallery icon and lets the game clock follow the wall clock until every thumbnail of the first page is
    // on screen; the seconds until then, and until the page's first frame in `pageSeconds`. The gallery is closed
    // again afterwards.
    double openFirstPage(double& pageSeconds)
    {
        TVelmoraMainForm& form = m_frames.play().form();
        const GalleryControls& gallery = form.keepControls().Gallery;
        const auto start = std::chrono::steady_clock::now();
        m_frames.play().tap(*form.controls().GalleryIconRectangle);
        m_frames.paint();
        pageSeconds = SecondsSince(start);
        auto clockTime = std::chrono::steady_clock::now();
        while (!filled(gallery)) {
            std::this_thread::sleep_for(PollPause);
            const auto now = std::chrono::steady_clock::now();
            const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(now - clockTime).count());
            if (ms > 0) {
                m_frames.pass(ms, ms);
                clockTime += std::chrono::milliseconds(ms);
            }
        }
        const double seconds = SecondsSince(start);
        m_frames.play().tap(*gallery.GalleryCloseRectangle);
        m_frames.pass(BetweenSavesMs, StepMs);
        return seconds;
    }

private:
    static bool filled(const GalleryControls& gallery)
    {
        for (const RectangleNode* thumbnail : gallery.GalleryThumbnailRectangles)
            if (thumbnail->fill().bitmap.isEmpty())
                return false;
        return true;
    }

    PlayFrames m_frames { View };
    QTemporaryDir m_cache;
    QStringList m_firstPage;
    bool m_ready = false;
};

void BM_GalleryOpen(benchmark::State& state, bool warm)
{
    ThousandPictures pictures;
    if (!pictures.ready()) {
        state.SkipWithError("the folder of kept pictures could not be made");
        return;
    }
    double pageSeconds = 0;
    if (warm)
        pictures.openFirstPage(pageSeconds);
    double pageTotal = 0;
    for (auto _ : state) {
        if (!warm)
            pictures.emptyCache();
        state.SetIterationTime(pictures.openFirstPage(pageSeconds));
        pageTotal += pageSeconds;
    }
    state.counters["page_ms"] = pageTotal * MillisecondsPerSecond / double(state.iterations());
}

void BM_FirstPageThumbnails(benchmark::State& state, bool warm)
{
    ThousandPictures pictures;
    if (!pictures.ready()) {
        state.SkipWithError("the folder of kept pictures could not be made");
        return;
    }
    // Opened once, the gallery has placed its thumbnails and made them.
    double pageSeconds = 0;
    pictures.openFirstPage(pageSeconds);
    const QString cacheHome = pictures.cacheHome();
    const ThumbnailSize& size = pictures.thumbnailSize();
    for (auto _ : state) {
        if (!warm)
            pictures.emptyCache();
        const auto start = std::chrono::steady_clock::now();
        for (const QString& path : pictures.firstPage())
            benchmark::DoNotOptimize(ThumbnailOf(path, cacheHome, size));
        state.SetIterationTime(SecondsSince(start));
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_GalleryOpen, cold, false)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GalleryOpen, warm, true)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPageThumbnails, cold, false)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPageThumbnails, warm, true)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace velmora::bench
