#pragma once

#include <QRectF>
#include <QSize>

namespace velmora {

// Where a camera picture goes in the background picture.
struct CameraFrameGeometry {
    // The part of the camera picture drawn: all of it, turned to the screen's orientation.
    QRectF Source;
    // Full background height, centred across its width; squeezed to the full width when the picture is wider.
    QRectF Dest;
    // Width / height of the turned picture; 16/9 before the camera has reported a size.
    double Aspect = 0;
};

// Fits a camera picture of `frameSize` (as the camera delivers it) into a background of `background` pixels; in
// portrait the picture's sides swap.
CameraFrameGeometry FitCameraFrame(QSize frameSize, bool landscape, QSize background);

} // namespace velmora
