// How long the photo's face search keeps the player waiting on a 1920 × 1080 photo: the detector as the game uses it
// (a copy no longer than 800 pixels is searched) beside the search of the whole picture. One search per repetition, so
// the repetitions give the median and the worst.
#include "FacePhotos.h"

#include <benchmark/benchmark.h>

namespace velmora::bench {

namespace {

constexpr QSize Photo { 1920, 1080 };

void BM_FaceSearch(benchmark::State& state)
{
    static const QImage photo = FacePhoto(Photo);
    DlibFaceDetector& detector = DetectorSearching(static_cast<int>(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state)
        found = detector.FindFaces(photo).size();
    if (found == 0)
        state.SkipWithError("no face was found in the photo");
}

} // namespace

BENCHMARK(BM_FaceSearch)->Arg(GameSearchedLength)->Arg(WholePhotoLength)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace velmora::bench
