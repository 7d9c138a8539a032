// What one camera picture costs in camera mode at a 1280 × 720 view: the game draws it into the background (mirrored,
// smoothly scaled) and the screen is painted again. Beside it, the least any camera mode can cost: one smooth scale of
// the same picture into the same place of the background.
#include "DetailedPicture.h"
#include "PlayFrames.h"
#include "SecondsSince.h"

#include "platform/CameraDevice.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace velmora::bench {

namespace {

constexpr QSize View { 1280, 720 };
constexpr QSize Background { 1920, 1080 };
constexpr double FramesPerSecond = 30;
constexpr int PassStepMs = 10;

// A camera that offers one picture at its own size and hands it over whenever the benchmark says a picture came.
class StillCamera final : public CameraDevice {
public:
    explicit StillCamera(QImage picture)
        : m_picture(std::move(picture))
    {
    }
    std::vector<CaptureSetting> availableCaptureSettings() const override { return { setting() }; }
    CaptureSetting captureSetting() const override { return setting(); }
    void setCaptureSetting(const CaptureSetting&) override { }
    CameraKind kind() const override { return m_kind; }
    void setKind(CameraKind kind) override { m_kind = kind; }
    bool active() const override { return m_active; }
    void setActive(bool on) override { m_active = on; }
    bool takeNewestPicture(QImage& picture) override
    {
        picture = m_picture;
        return true;
    }
    void deliver()
    {
        if (m_active && onPictureReady)
            onPictureReady();
    }

private:
    CaptureSetting setting() const
    {
        return { m_picture.width(), m_picture.height(), FramesPerSecond, FramesPerSecond, FramesPerSecond };
    }
    QImage m_picture;
    CameraKind m_kind = CameraKind::Front;
    bool m_active = false;
};

QSize FrameOf(const benchmark::State& state)
{
    return { static_cast<int>(state.range(0)), static_cast<int>(state.range(1)) };
}

void BM_CameraFrameDrawAndPaint(benchmark::State& state)
{
    StillCamera camera(DetailedCameraPicture(FrameOf(state)));
    PlayFrames frames(View, &camera);
    if (!frames.beginStillPlay()) {
        state.SkipWithError("the default content did not load");
        return;
    }
    if (!frames.play().enterCameraMode([&frames](int ms) { frames.pass(ms, PassStepMs); })) {
        state.SkipWithError("camera mode did not begin");
        return;
    }
    camera.deliver();
    frames.paint();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        camera.deliver();
        const double drawn = SecondsSince(start);
        state.SetIterationTime(drawn + frames.paint());
    }
}

void BM_CameraFrameScaleLimit(benchmark::State& state)
{
    const QImage picture = DetailedCameraPicture(FrameOf(state)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage background(Background, QImage::Format_ARGB32_Premultiplied);
    const double drawnWidth = Background.height() * double(picture.width()) / picture.height();
    const QRectF dest((Background.width() - drawnWidth) / 2, 0, drawnWidth, Background.height());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QPainter painter(&background);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(dest, picture);
        painter.end();
        state.SetIterationTime(SecondsSince(start));
    }
}

} // namespace

BENCHMARK(BM_CameraFrameDrawAndPaint)->Args({ 640, 480 })->Args({ 1280, 720 })->UseManualTime();
BENCHMARK(BM_CameraFrameScaleLimit)->Args({ 640, 480 })->Args({ 1280, 720 })->UseManualTime();

} // namespace velmora::bench
