#include "camera/CameraPicture.h"

#include "camera/LiveFaceTracking.h"
#include "game/GameState.h"

namespace velmora {

namespace {

constexpr double FullyOpaque = 1.0;
// Camera pictures are scaled smoothly: they are photographs, and nearest-pixel scaling shows as jagged edges.
constexpr bool NearestPixel = false;

} // namespace

void DrawCameraPictureInto(Bitmap& background, const GameState& state)
{
    background.drawBitmap(
        ShownCameraFrame(state), state.CameraSourceRect, state.CameraDestRect, FullyOpaque, NearestPixel);
}

void ShowCameraPictureAlone(Bitmap& background, const GameState& state)
{
    if (!background.beginScene())
        return;
    background.clear(Qt::black);
    DrawCameraPictureInto(background, state);
    background.endScene();
}

} // namespace velmora
