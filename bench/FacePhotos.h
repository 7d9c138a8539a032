#pragma once

#include "shell/DlibFaceDetector.h"

#include <QImage>
#include <QSize>

#include <vector>

namespace velmora::bench {

// The searched lengths the face benchmarks compare: the game's own, and the whole of a 1920 × 1080 photo.
inline constexpr int GameSearchedLength = DlibFaceDetector::DefaultSearchedLength;
inline constexpr int WholePhotoLength = 1920;

// A real photograph of a face, scaled to the height of `size` and centred on grey: a child close to a webcam.
QImage FacePhoto(QSize size);

// The same photograph with the face large, as a child sits before a webcam: what the tracker follows.
QImage CloseFacePhoto(QSize size);

// Frames of the moving face film: one loop of its slide, turn and growth.
inline constexpr int MovingFaceFrames = 60;

// The face of CloseFacePhoto sliding, turning and growing through a loop of MovingFaceFrames frames of `size`.
std::vector<QImage> MovingFace(QSize size);

// One detector per searched length for the whole run, its models loaded before it is handed out.
DlibFaceDetector& DetectorSearching(int length);

} // namespace velmora::bench
