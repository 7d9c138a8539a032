#pragma once

#include "shell/DlibFaceDetector.h"

#include <QImage>
#include <QSize>

namespace velmora::bench {

// The searched lengths the face benchmarks compare: the game's own, and the whole of a 1920 × 1080 photo.
inline constexpr int GameSearchedLength = DlibFaceDetector::DefaultSearchedLength;
inline constexpr int WholePhotoLength = 1920;

// A real photograph of a face, scaled to the height of `size` and centred on grey: a child close to a webcam.
QImage FacePhoto(QSize size);

// One detector per searched length for the whole run, its models loaded before it is handed out.
DlibFaceDetector& DetectorSearching(int length);

} // namespace velmora::bench
