#include "camera/EyeAlignment.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

// The detected eyes end up this share of the doll's eye picture apart: the picture spans the eyes' outer corners.
constexpr double EyeSpanOfDollEyes = 0.7;
constexpr double QuarterTurn = std::numbers::pi / 2;

} // namespace

EyeAlignment AlignEyes(QPointF leftEye, QPointF rightEye, const QRectF& faceBounds, const QRectF& dollEyes)
{
    EyeAlignment alignment;
    const double dx = leftEye.x() - rightEye.x();
    if (dx == 0) {
        alignment.Angle = QuarterTurn;
    } else {
        alignment.Angle = -std::atan((leftEye.y() - rightEye.y()) / dx);
        alignment.Scale = std::abs(EyeSpanOfDollEyes * dollEyes.width() / dx);
    }
    const double cosine = std::cos(alignment.Angle);
    const double sine = std::sin(alignment.Angle);
    const QPointF eyesMiddle = (leftEye + rightEye) / 2;
    const QPointF move = dollEyes.center() - alignment.Scale * eyesMiddle;
    const QPointF face = faceBounds.center();
    alignment.Offset
        = QPointF(face.x() * cosine + face.y() * sine - face.x(), face.y() * cosine - face.x() * sine - face.y());
    // Row vectors, as QTransform takes them: rows (cos, sin) and (−sin, cos) turn clockwise on a y-down screen.
    const QTransform turn(cosine, sine, -sine, cosine, 0, 0);
    alignment.Matrix = turn * QTransform::fromScale(alignment.Scale, alignment.Scale)
        * QTransform::fromTranslate(move.x(), move.y());
    return alignment;
}

std::pair<QPointF, QPointF> DollEyePoints(const QRectF& dollEyes)
{
    const QPointF halfApart(EyeSpanOfDollEyes * dollEyes.width() / 2, 0);
    return { dollEyes.center() - halfApart, dollEyes.center() + halfApart };
}

QTransform AlignmentTransform(const EyeAlignment& alignment)
{
    return QTransform::fromTranslate(alignment.Offset.x(), alignment.Offset.y()) * alignment.Matrix;
}

} // namespace velmora
