// Live face tracking on one core: how many frames a second the tracker follows a moving face in 640 × 480 and
// 1280 × 720 camera pictures, and how much the smoothed eyes of a still face still tremble on a picture with a
// webcam's noise. The game's own path, from a frame's arrival to its paint, is TrackedCameraBench's.
#include "FacePhotos.h"

#include "platform/FaceFollower.h"
#include "platform/SmoothedEyes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace velmora::bench {

namespace {

constexpr int FrameMs = 33;
// A webcam's picture noise in a lit room: a few grey levels a pixel.
constexpr double CameraNoiseLevels = 3;
constexpr int StillFrames = 150;
constexpr int SettleFrames = 30;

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
        const QImage& frame = film[std::size_t(frames % MovingFaceFrames)];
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
    const QImage still = CloseFacePhoto({ 640, 480 });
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

} // namespace

BENCHMARK(BM_TrackingRate)->Args({ 640, 480 })->Args({ 1280, 720 })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillJitter)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace velmora::bench
