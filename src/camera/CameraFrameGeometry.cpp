/*
 * Fits a camera picture to the background's full height, keeping its shape until it is too wide.
 */
#include "camera/CameraFrameGeometry.h"

#include <algorithm>

namespace velmora {

namespace {

// The shape of most cameras, assumed until the camera says otherwise.
constexpr double UnknownFrameAspect = 16.0 / 9.0;

} // namespace

CameraFrameGeometry FitCameraFrame(QSize frameSize, bool landscape, QSize background)
{
    const QSize turned = landscape ? frameSize : frameSize.transposed();
    CameraFrameGeometry geometry;
    geometry.Source = QRectF(0, 0, turned.width(), turned.height());
    geometry.Aspect = turned.height() == 0 ? UnknownFrameAspect : double(turned.width()) / turned.height();
    const double width = background.width();
    const double height = background.height();
    const double drawnWidth = height * geometry.Aspect;
    // A 640x480 picture on 1000x600 is drawn 800 wide, from 100 to 900. One drawn 1200 wide would
    // run from -100 to 1100, so both edges are clamped and it is squeezed.
    const double left = std::clamp((width - drawnWidth) / 2, 0.0, width);
    const double right = std::clamp((width + drawnWidth) / 2, 0.0, width);
    geometry.Dest = QRectF(QPointF(left, 0), QPointF(right, height));
    return geometry;
}

} // namespace velmora
