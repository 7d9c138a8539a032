#pragma once

#include "game/AssetNames.h"

#include <QRectF>

namespace velmora {

// The doll's share of the GameState: the lips frame size and where a flat copy of the doll stands in the background
// picture (written when the doll is flattened, when a photo is taken and when a photo is re-composed after a turn).
struct DollLayerState {
    // Pixel size of one frame of the lips picture strip.
    int LipsFrameWidth = assets::LipsFrameSize.width();
    int LipsFrameHeight = assets::LipsFrameSize.height();

    // The doll in background pixels: its rectangle, the rectangle's size, the doll picture's width in that frame and
    // background pixels per doll-picture pixel.
    QRectF DollPhotoRect;
    double DollPhotoWidth = 0;
    double DollPhotoHeight = 0;
    double DollPhotoPixelWidth = 0;
    double DollPhotoScale = 0;
    // The doll's eyes in background pixels.
    QRectF EyesPhotoRect;

    // The part of the camera picture drawn into the background, and whether a photo has been taken this run.
    QRectF CameraSourceRect;
    bool PhotoTaken = false;
    // Nearest-pixel drawing when the doll is flattened or a photo aligned; nothing changes it.
    bool HighSpeedDrawing = true;
};

} // namespace velmora
