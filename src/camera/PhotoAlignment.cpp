/*
 * Draws the background into a second bitmap under the transform that AlignEyes derives from the
 * kept face, then copies the result back.
 */
#include "camera/PhotoAlignment.h"

#include "camera/EyeAlignment.h"
#include "game/GameContext.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

constexpr double FullyOpaque = 1.0;

} // namespace

void ComposeAlignedPhoto(const GameContext& context)
{
    GameState& state = context.state;
    if (!state.FaceFound)
        return;
    Bitmap& background = context.controls.BackgroundImage3D->editBitmap();
    const DetectedFace& face = state.KeptFace;
    const EyeAlignment alignment
        = AlignEyes(face.LeftEyePosition, face.RightEyePosition, face.Bounds, state.EyesPhotoRect);
    state.AlignedPhotoDestRect = QRectF(alignment.Offset, QSizeF(background.width(), background.height()));
    Bitmap& aligned = state.AlignedPhotoBitmap;
    if (!aligned.beginScene())
        return;
    aligned.clear(Qt::black);
    // The bitmap's own matrix is put back so that the turn does not carry over into later drawing
    // on it.
    const QTransform kept = aligned.matrix();
    aligned.setMatrix(alignment.Matrix);
    aligned.drawBitmap(
        background, state.PhotoFullRect, state.AlignedPhotoDestRect, FullyOpaque, state.HighSpeedDrawing);
    aligned.setMatrix(kept);
    aligned.endScene();
    // The background now holds the turned photo: another call without redrawing the plain one
    // first would turn it again.
    background.assign(aligned);
}

} // namespace velmora
