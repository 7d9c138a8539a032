/*
 * Works out where the doll and its parts lie on a photo background, in the background's own units.
 * PlaceDollInBackground has to run first: it stores the doll's frame and scale in GameState, and
 * DollPartInBackground reads them to place a part such as the eyes.
 */
#include "dressup/DollPhotoFrame.h"

#include "game/Controls.h"
#include "game/GameState.h"
#include "layout/LayoutConstants.h"
#include "layout/Placement.h"
#include "platform/Nodes.h"

namespace velmora {

void PlaceDollInBackground(GameState& state, double backgroundWidth, double backgroundHeight, double facePictureHeight)
{
    const double bodyWidth = state.BodyWhiteBitmap.width();
    double top = 0;
    if (state.NarrowLayout) {
        // The narrow doll stands as wide, relative to a doll as tall as the view, in the photo as on the screen.
        state.DollPhotoPixelWidth = bodyWidth * RatioOrZero(state.DollWidth, layout::DollAspect * state.ViewHeight)
            * layout::PhotoWidthFactor;
        // The doll stands on the bottom edge: with DollHeight 600, ViewHeight 800 and a background
        // 1000 high, top is 250.
        top = backgroundHeight * (1 - RatioOrZero(state.DollHeight, state.ViewHeight));
    } else {
        state.DollPhotoPixelWidth = bodyWidth * layout::PhotoWidthFactor;
    }
    const double left = (backgroundWidth - state.DollPhotoPixelWidth) / 2;
    const double right = (backgroundWidth + state.DollPhotoPixelWidth) / 2;
    state.DollPhotoRect = QRectF(QPointF(left, top), QPointF(right, backgroundHeight));
    state.DollPhotoWidth = right - left;
    state.DollPhotoHeight = backgroundHeight - top;
    // The face picture fills the doll's height at this scale; other parts use the same scale and
    // so keep their size relative to the face.
    state.DollPhotoScale = RatioOrZero(state.DollPhotoHeight, facePictureHeight);
}

QRectF DollPartInBackground(const GameState& state, double backgroundWidth, double backgroundHeight, QPointF centre,
    QSizeF pictureSize, double extraScale)
{
    // The centre is given as fractions of the doll's frame: with a background 1000 wide, a doll
    // 400 wide and a centre at 0.25, x is 300 + 100 = 400.
    const double x = (backgroundWidth - state.DollPhotoWidth) / 2 + state.DollPhotoWidth * centre.x();
    const double y = backgroundHeight - state.DollPhotoHeight + state.DollPhotoHeight * centre.y();
    const double halfWidth = pictureSize.width() * state.DollPhotoScale * extraScale / 2;
    const double halfHeight = pictureSize.height() * state.DollPhotoScale * extraScale / 2;
    return QRectF(QPointF(x - halfWidth, y - halfHeight), QPointF(x + halfWidth, y + halfHeight));
}

void PlaceDollAndEyesInPhoto(GameState& state, const Controls& ui, double backgroundWidth, double backgroundHeight)
{
    PlaceDollInBackground(state, backgroundWidth, backgroundHeight, ui.FaceRectangle->fill().bitmap.height());
    const Bitmap& eyes = ui.EyesRectangle->fill().bitmap;
    state.EyesPhotoRect = DollPartInBackground(state, backgroundWidth, backgroundHeight,
        { layout::EyesCentreX, layout::EyesCentreY }, QSizeF(eyes.width(), eyes.height()));
}

} // namespace velmora
