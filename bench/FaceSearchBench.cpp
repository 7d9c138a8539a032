// How long the photo's face search keeps the player waiting on a 1920 × 1080 photo: the detector as the game uses it
// (a copy no longer than 800 pixels is searched) beside the search of the whole picture. One search per repetition, so
// the repetitions give the median and the worst.
#include "shell/DlibFaceDetector.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace velmora::bench {

namespace {

constexpr QSize Photo { 1920, 1080 };

// A real photograph of a face scaled to the photo's height, on grey: a child close to a webcam.
QImage FacePhoto()
{
    const QImage face(QStringLiteral(VELMORA_BENCH_FACE_PHOTO));
    QImage photo(Photo, QImage::Format_ARGB32_Premultiplied);
    photo.fill(Qt::gray);
    if (face.isNull())
        return photo;
    const QImage scaled = face.scaledToHeight(Photo.height(), Qt::SmoothTransformation);
    QPainter(&photo).drawImage((Photo.width() - scaled.width()) / 2, 0, scaled);
    return photo;
}

// One detector per searched length for the whole run, its models loaded before the first timed search.
DlibFaceDetector& DetectorSearching(int length)
{
    static std::map<int, std::unique_ptr<DlibFaceDetector>> detectors;
    auto& detector = detectors[length];
    if (!detector) {
        detector = std::make_unique<DlibFaceDetector>(DefaultLandmarkModelPath(), length);
        detector->FindFaces(QImage(1, 1, QImage::Format_ARGB32_Premultiplied));
    }
    return *detector;
}

void BM_FaceSearch(benchmark::State& state)
{
    static const QImage photo = FacePhoto();
    DlibFaceDetector& detector = DetectorSearching(static_cast<int>(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state)
        found = detector.FindFaces(photo).size();
    if (found == 0)
        state.SkipWithError("no face was found in the photo");
}

} // namespace

// 800: the game's search; 1920: the whole photo.
BENCHMARK(BM_FaceSearch)->Arg(DlibFaceDetector::DefaultSearchedLength)->Arg(1920)->Iterations(1)->Unit(
    benchmark::kMillisecond);

} // namespace velmora::bench
