#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <optional>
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

// Finds faces in pictures. Calls come from one thread at a time: the face tracker's worker in the game, the main
// thread in the tools; never the user-interface thread of a running game.
class FaceDetector {
public:
    virtual ~FaceDetector() = default;

    // Gets ready for the first search without waiting for it (a detector with a model to load starts loading it),
    // so that the search itself does not keep the player waiting.
    virtual void Prepare() = 0;
    // The faces in `picture`, the most certain first; none when there is no face or the detector cannot work.
    virtual std::vector<DetectedFace> FindFaces(const QImage& picture) = 0;
    // The face within `box` (pixels of `picture`), as it stands there, with Bounds = `box`: what a tracker uses
    // between searches. Unless a detector knows a cheaper way, the face of a full search nearest the box's middle.
    virtual std::optional<DetectedFace> FollowFace(const QImage& picture, const QRectF& box);
};

} // namespace velmora
