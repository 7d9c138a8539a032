#include "camera/PhotoAfterTurn.h"

#include "camera/DollPhotoFrame.h"
#include "camera/PhotoAlignment.h"
#include "game/GameContext.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

constexpr double FullyOpaque = 1.0;

void RedrawPhoto(const GameContext& context)
{
    GameState& state = context.state;
    const Controls& ui = context.controls;
    Bitmap& background = ui.BackgroundImage3D->editBitmap();
    const double width = background.width();
    const double height = background.height();
    state.CameraSourceRect = state.PhotoSourceRect;
    state.CameraDestRect = state.PhotoDestRect;
    PlaceDollAndEyesInPhoto(state, ui, width, height);
    if (!background.beginScene())
        return;
    background.clear(Qt::black);
    background.drawBitmap(state.CameraFrameBitmap, state.CameraSourceRect, state.CameraDestRect, FullyOpaque, false);
    background.endScene();
}

} // namespace

void RecomposeShownPhoto(const GameContext& context, bool cameraActive)
{
    const GameState& state = context.state;
    // Any new size moves the doll against the background, not only a turn: a resize, full screen and back. A camera
    // stopped for a close holds its last live picture, not the photo.
    const bool stoppedForClose = state.OverlayState == osExitConfirm && state.CameraWasActive;
    if (state.CameraMode != CameraModeSwitch::On || cameraActive || !state.PhotoTaken || stoppedForClose)
        return;
    RedrawPhoto(context);
    ComposeAlignedPhoto(context);
}

} // namespace velmora
