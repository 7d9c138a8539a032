#include "platform/FaceFollower.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Between two frames a child's face does not grow or shrink by half: eyes that did were placed on something else.
constexpr double MostEyeSpanChange = 1.5;
// Eyes closer than this share of the box are the landmark model guessing at a face that is not there.
constexpr double LeastEyeSpanOfBox = 0.15;
// A box whose grey levels spread less than this (standard deviation, of 255) is a blank or covered picture.
constexpr double LeastFaceContrast = 6;

QPointF Middle(const DetectedFace& face)
{
    return (face.LeftEyePosition + face.RightEyePosition) / 2;
}

double EyeSpan(const DetectedFace& face)
{
    return QLineF(face.LeftEyePosition, face.RightEyePosition).length();
}

// The spread of grey levels of `copy` within `box`.
double Contrast(const QImage& copy, const QRectF& box)
{
    const QRect area = box.toAlignedRect() & copy.rect();
    if (area.isEmpty())
        return 0;
    double sum = 0;
    double squares = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(copy.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double grey = qGray(line[x]);
            sum += grey;
            squares += grey * grey;
        }
    }
    const double count = double(area.width()) * area.height();
    const double mean = sum / count;
    return std::sqrt(std::max(0.0, squares / count - mean * mean));
}

// `face` (pixels of a copy scaled by `scale`) in pixels of the frame.
DetectedFace InFrame(DetectedFace face, double scale)
{
    face.Bounds = QRectF(face.Bounds.topLeft() / scale, face.Bounds.size() / scale);
    face.LeftEyePosition /= scale;
    face.RightEyePosition /= scale;
    face.EyesDistance /= scale;
    return face;
}

} // namespace

std::optional<DetectedFace> FaceFollower::Track(const TrackerFrame& frame)
{
    if (frame.picture.isNull()) {
        m_last.reset();
        return std::nullopt;
    }
    if (frame.picture.size() != m_frameSize) {
        // A box from frames of another size would stand in the wrong place.
        m_last.reset();
        m_frameSize = frame.picture.size();
    }
    const double scale = std::min(1.0, double(TrackedCopyLength) / std::max(m_frameSize.width(), m_frameSize.height()));
    QImage copy = frame.picture.scaled(std::max(1, qRound(m_frameSize.width() * scale)),
        std::max(1, qRound(m_frameSize.height() * scale)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    copy = std::move(copy).convertToFormat(QImage::Format_RGB32).mirrored(frame.mirrored, false);
    const bool searchDue = frame.arrivalMs - m_lastSearchMs >= FullSearchIntervalMs;
    std::optional<DetectedFace> face = m_last && !searchDue ? Follow(copy) : std::nullopt;
    if (!face)
        face = Search(copy, frame.wantedEyes * scale, frame.arrivalMs);
    m_last = face;
    if (!face)
        return std::nullopt;
    return InFrame(*face, scale);
}

std::optional<DetectedFace> FaceFollower::Search(const QImage& copy, QPointF wantedEyes, std::int64_t timeMs)
{
    ++m_searches;
    m_lastSearchMs = timeMs;
    const std::vector<DetectedFace> faces = m_detector.FindFaces(copy);
    const auto nearer = [wantedEyes](const DetectedFace& a, const DetectedFace& b) {
        return QLineF(Middle(a), wantedEyes).length() < QLineF(Middle(b), wantedEyes).length();
    };
    const auto nearest = std::min_element(faces.begin(), faces.end(), nearer);
    if (nearest == faces.end())
        return std::nullopt;
    return *nearest;
}

std::optional<DetectedFace> FaceFollower::Follow(const QImage& copy)
{
    const DetectedFace& last = *m_last;
    std::optional<DetectedFace> face = m_detector.FollowFace(copy, last.Bounds);
    if (!face)
        return std::nullopt;
    const double span = EyeSpan(*face);
    const double lastSpan = EyeSpan(last);
    const bool implausible = span < LeastEyeSpanOfBox * last.Bounds.width() || span > MostEyeSpanChange * lastSpan
        || span * MostEyeSpanChange < lastSpan || !copy.rect().contains(Middle(*face).toPoint())
        || Contrast(copy, last.Bounds) < LeastFaceContrast;
    if (implausible)
        return std::nullopt;
    // The box moves and grows with the eyes, so that the next frame's landmarks are placed where the face now is.
    const double growth = lastSpan > 0 ? span / lastSpan : 1;
    const QPointF middle = Middle(*face);
    const QPointF fromEyes = (last.Bounds.center() - Middle(last)) * growth;
    const QSizeF size = last.Bounds.size() * growth;
    face->Bounds = QRectF(middle + fromEyes - QPointF(size.width(), size.height()) / 2, size);
    face->EyesDistance = span;
    return face;
}

} // namespace velmora
