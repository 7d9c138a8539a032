#pragma once

#include <QImage>

namespace velmora {

class Bitmap;

// Makes `kept` the camera's `picture` in the game's pixel format, mirrored left to right when `mirrored`, in one
// pass over the pixels and into the pixels `kept` holds already when nothing else holds them and the size stays.
// The result is opaque: a camera has nothing behind its picture, so any alpha it reports is dropped, leaving the
// picture as it shows over black.
void KeepCameraPicture(const QImage& picture, bool mirrored, Bitmap& kept);

} // namespace velmora
