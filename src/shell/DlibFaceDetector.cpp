#include "shell/DlibFaceDetector.h"

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>
#include <dlib/serialize.h>

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <cstdio>

namespace velmora {

namespace {

// dlib counts a detection from 0 up; its patterned-cloth false finds on our test photographs reach about 0.3, while
// a face looking at the camera scores well above 0.5.
constexpr double WeakestFace = 0.3;
// The landmark model's points around each eye: 36–41 the eye on the picture's left in an upright face, 42–47 the other.
constexpr unsigned long FirstEyePoint = 36;
constexpr unsigned long SecondEyePoint = 42;
constexpr unsigned long PointsPerEye = 6;

QPointF EyeCentre(const dlib::full_object_detection& shape, unsigned long firstPoint)
{
    QPointF sum;
    for (unsigned long i = firstPoint; i < firstPoint + PointsPerEye; ++i)
        sum += QPointF(shape.part(i).x(), shape.part(i).y());
    return sum / PointsPerEye;
}

// The grey copy that is searched, scaled down to at most `searchedLength` on its longer side, and its scale.
dlib::array2d<unsigned char> SearchedCopy(const QImage& picture, int searchedLength, double& scale)
{
    const int longer = std::max(picture.width(), picture.height());
    scale = std::min(1.0, double(searchedLength) / longer);
    QImage grey = picture;
    if (scale < 1)
        grey = picture.scaled(std::max(1, qRound(picture.width() * scale)),
            std::max(1, qRound(picture.height() * scale)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    grey.convertTo(QImage::Format_Grayscale8);
    dlib::array2d<unsigned char> copy(grey.height(), grey.width());
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(), &copy[y][0]);
    return copy;
}

// The picture's pixel under pixel `inCopy` of a copy scaled by `scale`: pixels are numbered by their centres.
QPointF PixelInPicture(QPointF inCopy, double scale)
{
    const QPointF toCentre(0.5, 0.5);
    return (inCopy + toCentre) / scale - toCentre;
}

// The eye centres of the landmarks `shape` placed on a copy scaled by `scale`, in the picture's pixels, the one on
// the picture's left first.
std::pair<QPointF, QPointF> EyesOf(const dlib::full_object_detection& shape, double scale)
{
    QPointF first = PixelInPicture(EyeCentre(shape, FirstEyePoint), scale);
    QPointF second = PixelInPicture(EyeCentre(shape, SecondEyePoint), scale);
    if (second.x() < first.x())
        std::swap(first, second);
    return { first, second };
}

} // namespace

struct DlibFaceDetector::Models {
    dlib::frontal_face_detector faces = dlib::get_frontal_face_detector();
    dlib::shape_predictor landmarks;
};

DlibFaceDetector::DlibFaceDetector(QString landmarkModelPath, int searchedLength)
    : m_modelPath(std::move(landmarkModelPath))
    , m_searchedLength(searchedLength)
{
}

// A load still under way is waited for (the future of std::async joins its thread): no thread outlives the detector.
DlibFaceDetector::~DlibFaceDetector() = default;

void DlibFaceDetector::Prepare()
{
    if (m_loading.valid() || m_waitedForModels)
        return;
    m_loading = std::async(std::launch::async, [path = m_modelPath.toStdString()] {
        Loaded loaded;
        try {
            auto models = std::make_unique<Models>();
            dlib::deserialize(path) >> models->landmarks;
            loaded.models = std::move(models);
        } catch (const std::exception& error) {
            loaded.failure = QString::fromLocal8Bit(error.what()).trimmed();
        }
        return loaded;
    });
}

DlibFaceDetector::Models* DlibFaceDetector::models()
{
    if (!m_waitedForModels) {
        Prepare();
        Loaded loaded = m_loading.get();
        m_models = std::move(loaded.models);
        m_waitedForModels = true;
        if (!m_models)
            std::fprintf(stderr, "velmora: faces are not looked for: %s\n", qUtf8Printable(loaded.failure));
    }
    return m_models.get();
}

std::vector<DetectedFace> DlibFaceDetector::FindFaces(const QImage& picture)
{
    Models* found = models();
    if (!found || picture.isNull())
        return {};
    std::vector<DetectedFace> faces;
    try {
        double scale = 1;
        const dlib::array2d<unsigned char> copy = SearchedCopy(picture, m_searchedLength, scale);
        std::vector<dlib::rect_detection> detections;
        found->faces(copy, detections);
        std::stable_sort(detections.begin(), detections.end(),
            [](const auto& a, const auto& b) { return a.detection_confidence > b.detection_confidence; });
        for (const dlib::rect_detection& detection : detections) {
            if (detection.detection_confidence < WeakestFace)
                continue;
            const dlib::rectangle& box = detection.rect;
            const auto [first, second] = EyesOf(found->landmarks(copy, box), scale);
            DetectedFace face;
            // dlib's rectangles include their right and bottom pixels.
            face.Bounds
                = QRectF(QPointF(box.left(), box.top()) / scale, QPointF(box.right() + 1, box.bottom() + 1) / scale);
            face.LeftEyePosition = first;
            face.RightEyePosition = second;
            face.EyesDistance = QLineF(first, second).length();
            faces.push_back(face);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora: the face search failed: %s\n", error.what());
        return {};
    }
    return faces;
}

std::optional<DetectedFace> DlibFaceDetector::FollowFace(const QImage& picture, const QRectF& box)
{
    Models* found = models();
    if (!found || picture.isNull() || box.isEmpty())
        return std::nullopt;
    double scale = 1;
    const dlib::array2d<unsigned char> copy = SearchedCopy(picture, m_searchedLength, scale);
    const QRectF inCopy(box.topLeft() * scale, box.size() * scale);
    const dlib::rectangle placed(std::lround(inCopy.left()), std::lround(inCopy.top()),
        std::lround(inCopy.right()) - 1, std::lround(inCopy.bottom()) - 1);
    DetectedFace face;
    std::tie(face.LeftEyePosition, face.RightEyePosition) = EyesOf(found->landmarks(copy, placed), scale);
    face.Bounds = box;
    face.EyesDistance = QLineF(face.LeftEyePosition, face.RightEyePosition).length();
    return face;
}

QString DefaultLandmarkModelPath()
{
    return QStringLiteral(VELMORA_FACE_LANDMARK_MODEL);
}

} // namespace velmora
