#include "FacePhotos.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>

namespace velmora::bench {

namespace {

// How far the moving face slides to each side (a share of the width), turns (degrees) and grows or shrinks.
constexpr double SlideShare = 0.08;
constexpr double TurnDegrees = 15;
constexpr double GrowthShare = 0.1;
// The face of the photograph: its height (the detector's box) and the middle between its eyes, in its pixels.
constexpr double PhotoFaceHeight = 88;
constexpr QPointF PhotoEyesMiddle { 225.5, 102 };
// A child close to a webcam: her face takes this share of the picture's height, her eyes this far down it. Large
// enough for the tracker's small copy of a 1280 × 720 frame even when the moving face shrinks.
constexpr double CloseFaceShare = 0.45;
constexpr double CloseEyesDown = 0.4;

// A grey picture of `size` with the test photograph drawn on it by `place`; grey alone when the photograph is missing.
QImage PhotoOnGrey(QSize size, const std::function<void(QPainter&, const QImage&)>& place)
{
    const QImage face(QStringLiteral(VELMORA_BENCH_FACE_PHOTO));
    QImage photo(size, QImage::Format_ARGB32_Premultiplied);
    photo.fill(Qt::gray);
    if (face.isNull())
        return photo;
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    place(painter, face);
    return photo;
}

} // namespace

QImage FacePhoto(QSize size)
{
    return PhotoOnGrey(size, [size](QPainter& painter, const QImage& face) {
        const QImage scaled = face.scaledToHeight(size.height(), Qt::SmoothTransformation);
        painter.drawImage((size.width() - scaled.width()) / 2, 0, scaled);
    });
}

QImage CloseFacePhoto(QSize size)
{
    return PhotoOnGrey(size, [size](QPainter& painter, const QImage& face) {
        const double scale = CloseFaceShare * size.height() / PhotoFaceHeight;
        painter.translate(size.width() / 2.0, CloseEyesDown * size.height());
        painter.scale(scale, scale);
        painter.translate(-PhotoEyesMiddle);
        painter.drawImage(0, 0, face);
    });
}

std::vector<QImage> MovingFace(QSize size)
{
    const QImage face = CloseFacePhoto(size);
    std::vector<QImage> film;
    for (int i = 0; i < MovingFaceFrames; ++i) {
        const double turn = 2 * std::numbers::pi * i / MovingFaceFrames;
        QImage frame(size, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::gray);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(size.width() / 2.0 + size.width() * SlideShare * std::sin(turn), size.height() / 2.0);
        painter.rotate(TurnDegrees * std::sin(2 * turn));
        const double growth = 1 + GrowthShare * std::sin(turn);
        painter.scale(growth, growth);
        painter.translate(-size.width() / 2.0, -size.height() / 2.0);
        painter.drawImage(0, 0, face);
        film.push_back(frame);
    }
    return film;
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
