/*
 * Falls back to a full search on every call and compares box middles alone, so even a face outside
 * the box can be returned.
 */
#include "platform/FaceDetector.h"

#include <QLineF>

namespace velmora {

std::optional<DetectedFace> FaceDetector::FollowFace(const QImage& picture, const QRectF& box)
{
    std::optional<DetectedFace> nearest;
    double nearestDistance = 0;
    for (const DetectedFace& face : FindFaces(picture)) {
        const double distance = QLineF(face.Bounds.center(), box.center()).length();
        // On equal distances the earlier, more certain face stays.
        if (!nearest || distance < nearestDistance) {
            nearest = face;
            nearestDistance = distance;
        }
    }
    if (nearest)
        nearest->Bounds = box;
    return nearest;
}

} // namespace velmora
