#include "FacePhotos.h"

#include <QPainter>

#include <map>
#include <memory>

namespace velmora::bench {

QImage FacePhoto(QSize size)
{
    const QImage face(QStringLiteral(VELMORA_BENCH_FACE_PHOTO));
    QImage photo(size, QImage::Format_ARGB32_Premultiplied);
    photo.fill(Qt::gray);
    if (face.isNull())
        return photo;
    const QImage scaled = face.scaledToHeight(size.height(), Qt::SmoothTransformation);
    QPainter(&photo).drawImage((size.width() - scaled.width()) / 2, 0, scaled);
    return photo;
}

DlibFaceDetector& DetectorSearching(int length)
{
    static std::map<int, std::unique_ptr<DlibFaceDetector>> detectors;
    std::unique_ptr<DlibFaceDetector>& detector = detectors[length];
    if (!detector) {
        detector = std::make_unique<DlibFaceDetector>(DefaultLandmarkModelPath(), length);
        // A search waits for the models: this one, untimed, loads them.
        detector->FindFaces(QImage(1, 1, QImage::Format_ARGB32_Premultiplied));
    }
    return *detector;
}

} // namespace velmora::bench
