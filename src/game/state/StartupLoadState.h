#pragma once

#include "platform/Bitmap.h"

#include <QRectF>

#include <vector>

namespace velmora {

// What the start-up load creates for the doll, the cards and the camera, kept in the GameState for the whole run.
struct StartupLoadState {
    // Pixel size of the start background picture; the camera and photo rectangles start as that whole picture.
    int BackgroundPixelWidth = 0;
    int BackgroundPixelHeight = 0;
    QRectF CameraDestRect;
    QRectF PhotoSourceRect;
    QRectF PhotoDestRect;

    // Work bitmaps of the doll and the camera. Only BodyBitmap receives a picture at start.
    Bitmap BodyBitmap;
    Bitmap StartHairBitmap;
    Bitmap NextHairBitmap;
    Bitmap ColouredHairBitmap;
    Bitmap BodyWhiteBitmap;
    Bitmap CameraFrameBitmap;
    Bitmap AlignedPhotoBitmap;

    // One entry per item: where each card rests, and how far its page flip has turned it.
    std::vector<double> CardHomeX;
    std::vector<double> CardHomeY;
    std::vector<double> CardHomeZ;
    std::vector<int> CardFlipState;
};

} // namespace velmora
