#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace velmora {

// One face a detector found, in pixels of the picture it searched.
struct DetectedFace {
    QRectF Bounds;
    // The eye seen on the left of the picture (smaller x) and the other one, each at the middle of the eye.
    QPointF LeftEyePosition;
    QPointF RightEyePosition;
    double EyesDistance = 0;

    friend bool operator==(const DetectedFace&, const DetectedFace&) = default;
};

// Finds faces in pictures. Every call happens on the user-interface thread.
class FaceDetector {
public:
    virtual ~FaceDetector() = default;

    // Gets ready for the first search without waiting for it (a detector with a model to load starts loading it),
    // so that the search itself does not keep the player waiting.
    virtual void Prepare() = 0;
    // The faces in `picture`, the most certain first; none when there is no face or the detector cannot work.
    virtual std::vector<DetectedFace> FindFaces(const QImage& picture) = 0;
};

} // namespace velmora
