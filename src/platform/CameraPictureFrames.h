#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace velmora {

// One picture of a moving camera picture and how long it stands.
struct CameraPictureFrame {
    QImage picture;
    int durationMs = 0;
};

// The pictures a picture camera films in turn, or why there are none.
struct CameraPictureFramesRead {
    std::vector<CameraPictureFrame> frames;
    QString problem; // empty when at least one picture was read
};

// A folder of numbered pictures is filmed at this rate, as a webcam films.
inline constexpr int FolderFramesPerSecond = 30;
// An animated picture whose frames give no time (or zero) shows each as long as browsers do.
inline constexpr int UntimedFrameMs = 100;
// The most the pictures of a moving camera picture may take together: a long film is cut after this much.
inline constexpr qint64 MaxCameraFramesBytes = 512LL * 1024 * 1024;

// Reads what `--camera-picture` names: a still picture (one frame), an animated picture (GIF, animated WebP, each
// frame at its own time) or a folder of numbered pictures (in their numbers' order, at FolderFramesPerSecond). Each
// picture is brought down to fit LargestCameraPicture, as a still one is.
CameraPictureFramesRead ReadCameraPictureFrames(const QString& path);

} // namespace velmora
