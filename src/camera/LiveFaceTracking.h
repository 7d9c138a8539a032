#pragma once

#include <QImage>

namespace velmora {

class GameContext;
class Bitmap;
struct GameState;

// One camera picture in camera mode, its kept copy (CameraFrameBitmap) made: hands `picture` to the face tracker,
// takes the tracker's newest news, and, while a face is followed, draws LiveAlignedFrame: the kept picture turned and
// scaled so that the face's eyes sit on the doll's eyes, as a photo is (LiveAligned says so). Without a tracker, or
// with face tracking switched off in the grown-up corner, the picture stays plain.
void FollowFaceInLivePicture(const GameContext& context, const QImage& picture);

// The live picture starts plain and the face is looked for afresh (camera mode begins or ends, a photo is taken).
void ForgetLiveFace(const GameContext& context);

// The camera picture as it is shown: LiveAlignedFrame while a face is followed, else CameraFrameBitmap.
const Bitmap& ShownCameraFrame(const GameState& state);

} // namespace velmora
