#include "camera/LiveFaceTracking.h"

#include "camera/DollPhotoFrame.h"
#include "camera/EyeAlignment.h"
#include "camera/LiveFaceWeight.h"
#include "game/GameContext.h"
#include "platform/FaceTracker.h"
#include "platform/Nodes.h"

#include <cstdio>

namespace velmora {

namespace {

constexpr double FullyOpaque = 1.0;
// The turned picture is scaled smoothly, as the plain one is.
constexpr bool NearestPixel = false;

// From the camera picture's pixels to the background's: its source rectangle onto its destination.
QTransform FrameToBackground(const GameState& state)
{
    const QRectF& source = state.CameraSourceRect;
    const QRectF& dest = state.CameraDestRect;
    if (source.isEmpty())
        return {};
    return QTransform::fromTranslate(-source.left(), -source.top())
        * QTransform::fromScale(dest.width() / source.width(), dest.height() / source.height())
        * QTransform::fromTranslate(dest.left(), dest.top());
}

// Frames of another size than those followed: the face is looked for afresh, and the grown-up is told why the
// picture went plain for a moment.
void NoticeNewFrameSize(const GameContext& context, QSize size)
{
    LiveFaceState& face = context.state.LiveFace;
    if (face.FrameSize.isValid() && face.FrameSize != size) {
        std::fprintf(stderr, "velmora: the camera's pictures changed from %d × %d to %d × %d; the face is looked for "
                             "afresh\n",
            face.FrameSize.width(), face.FrameSize.height(), size.width(), size.height());
        ForgetLiveFace(face, context.clock.nowMs());
    }
    face.FrameSize = size;
}

// Draws the kept camera picture into LiveAlignedFrame, moved by `inFrame` (in the picture's own pixels).
void DrawAlignedFrame(GameState& state, const QTransform& inFrame)
{
    const Bitmap& kept = state.CameraFrameBitmap;
    Bitmap& aligned = state.LiveAlignedFrame;
    if (aligned.width() != kept.width() || aligned.height() != kept.height())
        aligned.setSize(kept.width(), kept.height());
    if (!aligned.beginScene())
        return;
    aligned.clear(Qt::black);
    aligned.setMatrix(inFrame);
    const QRectF whole(0, 0, kept.width(), kept.height());
    aligned.drawBitmap(kept, whole, whole, FullyOpaque, NearestPixel);
    aligned.setMatrix(QTransform());
    aligned.endScene();
}

} // namespace

void FollowFaceInLivePicture(const GameContext& context, const QImage& picture)
{
    GameState& state = context.state;
    state.LiveAligned = false;
    FaceTracker* tracker = context.devices.FaceTracking;
    if (!tracker || !state.FaceTracking || state.CameraFrameBitmap.isEmpty())
        return;
    const std::int64_t now = context.clock.nowMs();
    NoticeNewFrameSize(context, picture.size());
    const Bitmap& background = context.controls.BackgroundImage3D->bitmap();
    PlaceDollAndEyesInPhoto(state, context.controls, background.width(), background.height());
    const QTransform toBackground = FrameToBackground(state);
    const QTransform toFrame = toBackground.inverted();
    const auto [dollLeft, dollRight] = DollEyePoints(state.EyesPhotoRect);
    tracker->offer({ picture, state.FrontCameraSelected, toFrame.map((dollLeft + dollRight) / 2), now });
    TrackerResult news;
    std::optional<TrackerResult> fresh;
    // A result from frames of an old size would place the face wrongly on the new ones.
    if (tracker->takeResult(news) && news.frameSize == picture.size())
        fresh = std::move(news);
    StepLiveFace(state.LiveFace, fresh, now);
    const auto eyes = ShownEyes(state.LiveFace, toFrame.map(dollLeft), toFrame.map(dollRight));
    if (!eyes)
        return;
    const QPointF left = toBackground.map(eyes->first);
    const QPointF right = toBackground.map(eyes->second);
    // Turned about the middle between the eyes, so that they land exactly on the doll's.
    const QPointF middle = (left + right) / 2;
    const EyeAlignment alignment = AlignEyes(left, right, QRectF(middle, middle), state.EyesPhotoRect);
    DrawAlignedFrame(state, toBackground * AlignmentTransform(alignment) * toFrame);
    state.LiveAligned = true;
    state.LiveShownLeftEye = left;
    state.LiveShownRightEye = right;
}

void ForgetLiveFace(const GameContext& context)
{
    context.state.LiveAligned = false;
    ForgetLiveFace(context.state.LiveFace, context.clock.nowMs());
    context.state.LiveFace.FrameSize = QSize();
}

const Bitmap& ShownCameraFrame(const GameState& state)
{
    return state.LiveAligned ? state.LiveAlignedFrame : state.CameraFrameBitmap;
}

} // namespace velmora
