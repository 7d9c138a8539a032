/*
 * Paints the dressed doll layer by layer into the bitmap behind the background node. The doll's
 * frame is worked out first and left in the GameState; whole layers are then stretched over that
 * frame, while eyes and lips get rectangles of their own within it. Layers are captured as bitmaps
 * and painted in turn, so the order of the calls decides what covers what.
 */
#include "camera/DollFlattening.h"

#include "camera/DollPhotoFrame.h"
#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/Nodes.h"
#include "platform/ScenePainter.h"

namespace velmora {

namespace {

constexpr double FullyOpaque = 1.0;

QRectF WholeOf(const Bitmap& bitmap)
{
    return QRectF(0, 0, bitmap.width(), bitmap.height());
}

// Measured in the fill picture's own pixels, not the node's size on screen, because DollPhotoScale
// is background pixels per picture pixel.
QSizeF PictureSizeOf(const Node& layer)
{
    return QSizeF(layer.fill().bitmap.width(), layer.fill().bitmap.height());
}

bool EffectEnabled(const Effect* effect)
{
    return effect && effect->enabled();
}

} // namespace

void FlattenDollIntoBackground(const GameContext& context)
{
    GameState& state = context.state;
    const Controls& ui = context.controls;
    Bitmap& background = ui.BackgroundImage3D->editBitmap();
    const double width = background.width();
    const double height = background.height();
    // Has to run before the frame is read below: both doll and partRect take what this call writes
    // to the state.
    PlaceDollInBackground(state, width, height, ui.FaceRectangle->fill().bitmap.height());
    const QRectF doll = state.DollPhotoRect;
    // With a background 800 high in the wide layout and a face picture 1600 high, DollPhotoScale
    // is 0.5, so a 200 × 100 eye picture takes 100 × 50 background pixels around its centre.
    const auto partRect = [&](const Node& layer, QPointF centre, double extraScale = 1) {
        return DollPartInBackground(state, width, height, centre, PictureSizeOf(layer), extraScale);
    };
    const bool highSpeed = state.HighSpeedDrawing;

    // One painter for every capture, so pictures scaled for one layer are not scaled again for the next.
    ScenePainter painter;
    const Bitmap hair = painter.makeScreenshot(*ui.HairImageViewer);
    // Every whole-doll layer has the hairstyle's size, so the hairstyle capture's frame is the source of them all.
    const QRectF dollSource = WholeOf(hair);
    const auto drawLayer = [&](const Node& layer) {
        background.drawBitmap(painter.makeScreenshot(layer), dollSource, doll, FullyOpaque, highSpeed);
    };
    const auto drawLayerIfShown = [&](const Node& layer) {
        if (layer.visible())
            drawLayer(layer);
    };
    const auto drawPart = [&](const Node& layer, const QRectF& target) {
        const Bitmap shot = painter.makeScreenshot(layer);
        background.drawBitmap(shot, WholeOf(shot), target, FullyOpaque, highSpeed);
    };

    // When the scene cannot be opened nothing is painted, yet the doll's new frame already stands
    // in the state.
    if (!background.beginScene())
        return;
    if (state.CameraMode == CameraModeSwitch::Off) {
        drawPart(*ui.EyesRectangle, partRect(*ui.EyesRectangle, { layout::EyesCentreX, layout::EyesCentreY }));
        drawLayer(*ui.FaceRectangle);
        drawLayerIfShown(*ui.BlackSkinRectangle);
        drawLayer(*ui.DressRectangle);
    }
    drawLayerIfShown(*ui.NecklaceRectangle);
    background.drawBitmap(hair, dollSource, doll, FullyOpaque, highSpeed);
    if (EffectEnabled(ui.ColoredHairFillRGBEffect)) {
        background.drawBitmap(hair, dollSource, doll, FullyOpaque, highSpeed);
        drawLayer(*ui.ColoredHairRectangle);
    }
    // Not tied to CameraMode, so coloured eyes are painted over a camera picture too.
    if (EffectEnabled(ui.ColoredEyesFillRGBEffect))
        drawPart(*ui.ColoredEyesRectangle,
            partRect(*ui.ColoredEyesRectangle, { layout::LipsCentreX, layout::ColouredEyesCentreY }));
    if (state.CameraMode == CameraModeSwitch::Off) {
        const QSizeF lipsFrame(state.LipsFrameWidth, state.LipsFrameHeight);
        drawPart(*ui.LipsRectangle,
            DollPartInBackground(
                state, width, height, { layout::LipsCentreX, layout::LipsCentreY }, lipsFrame, layout::LipsScale));
    }
    drawLayerIfShown(*ui.EarringsRectangle);
    drawLayerIfShown(*ui.MaskRectangle);
    background.endScene();
}

} // namespace velmora
