// Live face tracking on one core: how many frames a second the tracker follows a moving face in 640 × 480 and
// 1280 × 720 camera pictures, how much the smoothed eyes of a still face still tremble on a picture with a webcam's
// noise, and how long a frame takes from its arrival until the frame tick that paints its alignment.
#include "FacePhotos.h"

#include "platform/FaceTracker.h"
#include "platform/SmoothedEyes.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

namespace velmora::bench {

namespace {

constexpr int FrameMs = 33;
constexpr int FilmFrames = 60;
// A webcam's picture noise in a lit room: a few grey levels a pixel.
constexpr double CameraNoiseLevels = 3;
constexpr int StillFrames = 150;
constexpr int SettleFrames = 30;
constexpr int LatencyFrames = 90;

// The face of FacePhoto sliding, turning and growing through a loop of FilmFrames frames of `size`.
std::vector<QImage> MovingFace(QSize size)
{
    const QImage face = FacePhoto(size);
    std::vector<QImage> film;
    for (int i = 0; i < FilmFrames; ++i) {
        const double turn = 2 * std::numbers::pi * i / FilmFrames;
        QImage frame(size, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::gray);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(size.width() / 2.0 + size.width() * 0.08 * std::sin(turn), size.height() / 2.0);
        painter.rotate(15 * std::sin(2 * turn));
        painter.scale(1 + 0.1 * std::sin(turn), 1 + 0.1 * std::sin(turn));
        painter.translate(-size.width() / 2.0, -size.height() / 2.0);
        painter.drawImage(0, 0, face);
        film.push_back(frame);
    }
    return film;
}

// `picture` with a webcam's noise, the same for each `seed`.
QImage Noisy(const QImage& picture, unsigned seed)
{
    std::mt19937 chance(seed);
    std::normal_distribution<double> noise(0, CameraNoiseLevels);
    QImage noisy = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(noisy.scanLine(y));
        for (int x = 0; x < noisy.width(); ++x) {
            const int shift = int(std::lround(noise(chance)));
            const auto level = [shift](int c) { return std::clamp(c + shift, 0, 255); };
            line[x] = qRgb(level(qRed(line[x])), level(qGreen(line[x])), level(qBlue(line[x])));
        }
    }
    return noisy;
}

void BM_TrackingRate(benchmark::State& state)
{
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::vector<QImage> film = MovingFace(size);
    FaceFollower follower(DetectorSearching(GameSearchedLength));
    std::int64_t frames = 0;
    int found = 0;
    for (auto _ : state) {
        const QImage& frame = film[std::size_t(frames % FilmFrames)];
        found += follower.Track({ frame, true, QPointF(size.width() / 2.0, size.height() / 3.0), frames * FrameMs })
            ? 1
            : 0;
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    if (found * 2 < frames)
        state.SkipWithError("the face was lost in most frames");
}

void BM_StillJitter(benchmark::State& state)
{
    const QImage still = FacePhoto({ 640, 480 });
    std::vector<QImage> frames;
    for (int i = 0; i < StillFrames; ++i)
        frames.push_back(Noisy(still, unsigned(i)));
    double jitter = 0;
    for (auto _ : state) {
        FaceFollower follower(DetectorSearching(GameSearchedLength));
        SmoothedEyes eyes;
        std::vector<QPointF> seen;
        for (int i = 0; i < StillFrames; ++i) {
            const auto face = follower.Track({ frames[std::size_t(i)], false, QPointF(320, 160), std::int64_t(i) * FrameMs });
            if (!face)
                continue;
            eyes.add(face->LeftEyePosition, face->RightEyePosition, std::int64_t(i) * FrameMs);
            if (i >= SettleFrames)
                seen.push_back(eyes.left());
        }
        if (seen.size() < 2) {
            state.SkipWithError("no face was followed");
            return;
        }
        QPointF mean;
        for (const QPointF eye : seen)
            mean += eye / double(seen.size());
        double squares = 0;
        for (const QPointF eye : seen)
            squares += QPointF::dotProduct(eye - mean, eye - mean);
        jitter = std::sqrt(squares / double(seen.size()));
    }
    state.counters["jitter_px"] = jitter;
}

// Frames arrive on the real clock at 30 a second; each frame tick offers the new frame and takes the tracker's
// newest result, which is painted in that tick: the latency is from the arrival of the frame a result belongs to
// until that tick.
void BM_TrackingLatency(benchmark::State& state)
{
    const std::vector<QImage> film = MovingFace({ 640, 480 });
    double median = 0;
    for (auto _ : state) {
        FaceTracker tracker(DetectorSearching(GameSearchedLength));
        std::vector<double> latencies;
        const auto start = std::chrono::steady_clock::now();
        const auto nowMs = [start] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        };
        for (int i = 0; i < LatencyFrames; ++i) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(i * FrameMs));
            tracker.offer({ film[std::size_t(i % FilmFrames)], true, QPointF(320, 160), nowMs() });
            TrackerResult result;
            if (tracker.takeResult(result) && result.face)
                latencies.push_back(double(nowMs() - result.arrivalMs));
        }
        if (latencies.empty()) {
            state.SkipWithError("no face was followed");
            return;
        }
        std::nth_element(latencies.begin(), latencies.begin() + std::ptrdiff_t(latencies.size() / 2), latencies.end());
        median = latencies[latencies.size() / 2];
    }
    state.counters["latency_ms"] = median;
}

} // namespace

BENCHMARK(BM_TrackingRate)->Args({ 640, 480 })->Args({ 1280, 720 })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillJitter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackingLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace velmora::bench
