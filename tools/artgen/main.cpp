// velmora-artgen OUTDIR [NAME_PREFIX...]
// Draws the game's default pictures: OUTDIR/pack/<name>.png for every picture the game can ask its pack for, the two
// pictures the main form carries, OUTDIR/form/start_picture.png and OUTDIR/form/lips_strip.png, and the game's icon
// in every size an icon theme asks for, OUTDIR/icons/hicolor/<side>x<side>/apps/<package identifier>.png.
// With name prefixes only the pictures whose names start with one of them are drawn (for looking at a family; the
// icon's name is "app_icon").

#include "AppIcon.h"
#include "Lips.h"
#include "Registry.h"
#include "game/AssetNames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using namespace velmora;

// Moderate compression: most pictures are largely transparent and shrink well even so.
constexpr int PngQuality = 60;

const QString AppIconName = QStringLiteral("app_icon");

// Where an icon theme looks for the game's icon of `side` pixels.
QString appIconPath(int side)
{
    return QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(side).arg(QStringLiteral(VELMORA_PACKAGE_IDENTIFIER));
}

struct Job {
    QString path;  // relative to OUTDIR
    QSize size;
    art::Renderer renderer;
};

struct Outcome {
    std::mutex mutex;
    QStringList errors;
    qint64 bytes = 0;
    int written = 0;
};

art::Registry buildRegistry()
{
    art::Registry registry;
    art::registerBodyPictures(registry);
    art::registerHairPictures(registry);
    art::registerDressPictures(registry);
    art::registerFacePictures(registry);
    art::registerJewelleryPictures(registry);
    art::registerHatPictures(registry);
    art::registerCardPictures(registry);
    art::registerIconPictures(registry);
    art::registerScenePictures(registry);
    art::registerGrownUpPictures(registry);
    return registry;
}

bool wanted(const QString& name, const QStringList& prefixes)
{
    if (prefixes.isEmpty())
        return true;
    for (const QString& prefix : prefixes) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}

// The jobs, or the names nobody draws.
std::vector<Job> planJobs(const art::Registry& registry, const QStringList& prefixes, QStringList& missing)
{
    std::vector<Job> jobs;
    for (const assets::PictureSpec& picture : assets::AllPackPictures()) {
        if (!wanted(picture.name, prefixes))
            continue;
        const auto found = registry.find(picture.name);
        if (found == registry.end()) {
            missing << picture.name;
            continue;
        }
        jobs.push_back({QStringLiteral("pack/") + picture.name + QStringLiteral(".png"), picture.size, found->second});
    }
    const QString form = QString(assets::FormFolder) + QLatin1Char('/');
    if (wanted(QString(assets::StartPictureFile), prefixes))
        jobs.push_back({form + QString(assets::StartPictureFile), assets::StartPictureSize, {art::renderStartPicture}});
    if (wanted(QString(assets::LipsStripFile), prefixes))
        jobs.push_back({form + QString(assets::LipsStripFile), assets::LipsStripSize, {art::renderLipsStrip}});
    if (wanted(QString(assets::YawnStripFile), prefixes))
        jobs.push_back({form + QString(assets::YawnStripFile), assets::LipsStripSize, {art::renderYawnStrip}});
    if (wanted(AppIconName, prefixes)) {
        for (const int side : art::AppIconSides)
            jobs.push_back({appIconPath(side), QSize(side, side), {[side] { return art::renderAppIcon(side); }}});
    }
    return jobs;
}

void runJob(const Job& job, const QDir& out, Outcome& outcome)
{
    const QImage image = job.renderer.render();
    QString error;
    qint64 bytes = 0;
    if (image.size() != job.size) {
        error = QStringLiteral("%1: drawn %2x%3, expected %4x%5")
                    .arg(job.path)
                    .arg(image.width())
                    .arg(image.height())
                    .arg(job.size.width())
                    .arg(job.size.height());
    } else {
        const QString path = out.filePath(job.path);
        QImageWriter writer(path, "png");
        writer.setQuality(PngQuality);
        if (!writer.write(image))
            error = path + QStringLiteral(": ") + writer.errorString();
        else
            bytes = QFileInfo(path).size();
    }
    const std::lock_guard lock(outcome.mutex);
    if (!error.isEmpty())
        outcome.errors << error;
    outcome.bytes += bytes;
    ++outcome.written;
}

// Main-thread jobs run here first; then this thread and one helper share the rest.
void runAll(const std::vector<Job>& jobs, const QDir& out, Outcome& outcome)
{
    std::vector<const Job*> shared;
    std::vector<const Job*> mainOnly;
    for (const Job& job : jobs)
        (job.renderer.needsMainThread ? mainOnly : shared).push_back(&job);
    std::atomic<std::size_t> next{0};
    const auto drain = [&] {
        for (std::size_t i = next++; i < shared.size(); i = next++)
            runJob(*shared[i], out, outcome);
    };
    std::thread helper(drain);
    for (const Job* job : mainOnly)
        runJob(*job, out, outcome);
    drain();
    helper.join();
}

} // namespace

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // Every picture needs a few canvas-sized buffers; keeping freed ones in the heap spares the page faults of
    // mapping them afresh each time.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: velmora-artgen OUTDIR [NAME_PREFIX...]\n");
        return 2;
    }
    const QDir out(args.first());

    QElapsedTimer clock;
    clock.start();
    QStringList missing;
    const std::vector<Job> jobs = planJobs(buildRegistry(), args.mid(1), missing);
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "velmora-artgen: no drawing for %s\n", qPrintable(missing.join(QStringLiteral(", "))));
        return 1;
    }
    for (const Job& job : jobs) {
        const QString folder = QFileInfo(out.filePath(job.path)).path();
        if (!out.mkpath(folder)) {
            std::fprintf(stderr, "velmora-artgen: cannot create %s\n", qPrintable(folder));
            return 1;
        }
    }
    Outcome outcome;
    runAll(jobs, out, outcome);
    for (const QString& error : outcome.errors)
        std::fprintf(stderr, "velmora-artgen: %s\n", qPrintable(error));
    std::printf("velmora-artgen: %d pictures, %.1f MB, %.1f s\n", outcome.written, outcome.bytes / 1.0e6,
                clock.elapsed() / 1000.0);
    return outcome.errors.isEmpty() ? 0 : 1;
}
