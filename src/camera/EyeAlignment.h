#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <utility>

namespace velmora {

// How a photo is turned and scaled so that a face's eyes meet the doll's eyes.
struct EyeAlignment {
    // Turn in radians (positive turns clockwise on screen) and scale of the photo.
    double Angle = 0;
    double Scale = 1;
    // Added to the photo's place before the turn, so that it turns about the face's centre.
    QPointF Offset;
    // Turn, then scale, then the move that brings the middle between the eyes onto the doll's eyes.
    QTransform Matrix;
};

// The alignment for eyes at `leftEye` and `rightEye` of a face within `faceBounds`, all in photo pixels, onto the
// doll's eyes at `dollEyes`: the eyes come level and 0.7 of `dollEyes`' width apart. Eyes one above the other cannot
// be levelled by a division: they give a quarter turn at scale 1.
EyeAlignment AlignEyes(QPointF leftEye, QPointF rightEye, const QRectF& faceBounds, const QRectF& dollEyes);

// Where a face's eyes land on the doll's eyes at `dollEyes`: level with its middle, 0.7 of its width apart; the one
// on the left first.
std::pair<QPointF, QPointF> DollEyePoints(const QRectF& dollEyes);

// The whole move of a picture that AlignEyes describes, the turn about the face's centre included.
QTransform AlignmentTransform(const EyeAlignment& alignment);

} // namespace velmora
