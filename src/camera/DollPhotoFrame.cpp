#include "camera/DollPhotoFrame.h"

#include "game/Controls.h"
#include "game/GameState.h"
#include "game/LayoutConstants.h"
#include "layout/Placement.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

// Where `node` shows on screen (whether it is visible or not), in pixels of the background's picture as the
// background shows it.
QRectF OnScreenInBackgroundPixels(const Controls& ui, const Node& node)
{
    const ImageNode& background = *ui.BackgroundImage3D;
    const QRectF picture = background.pictureRect();
    const Bitmap& pixels = background.bitmap();
    const auto toPixels = [&](QPointF local) {
        const QPointF shown = background.absoluteToLocal(node.localToAbsolute(local)) - picture.topLeft();
        return QPointF(shown.x() * RatioOrZero(pixels.width(), picture.width()),
            shown.y() * RatioOrZero(pixels.height(), picture.height()));
    };
    return QRectF(toPixels(QPointF(0, 0)), toPixels(QPointF(node.width(), node.height())));
}

} // namespace

void PlaceDollInBackground(GameState& state, double backgroundWidth, double backgroundHeight, double facePictureHeight)
{
    const double bodyWidth = state.BodyWhiteBitmap.width();
    double top = 0;
    if (state.NarrowLayout) {
        // The narrow doll stands as wide, relative to a doll as tall as the view, in the photo as on the screen.
        state.DollPhotoPixelWidth = bodyWidth * RatioOrZero(state.DollWidth, layout::DollAspect * state.ViewHeight)
            * layout::PhotoWidthFactor;
        top = backgroundHeight * (1 - RatioOrZero(state.DollHeight, state.ViewHeight));
    } else {
        state.DollPhotoPixelWidth = bodyWidth * layout::PhotoWidthFactor;
    }
    const double left = (backgroundWidth - state.DollPhotoPixelWidth) / 2;
    const double right = (backgroundWidth + state.DollPhotoPixelWidth) / 2;
    state.DollPhotoRect = QRectF(QPointF(left, top), QPointF(right, backgroundHeight));
    state.DollPhotoWidth = right - left;
    state.DollPhotoHeight = backgroundHeight - top;
    state.DollPhotoScale = RatioOrZero(state.DollPhotoHeight, facePictureHeight);
}

QRectF DollPartInBackground(const GameState& state, double backgroundWidth, double backgroundHeight, QPointF centre,
    QSizeF pictureSize, double extraScale)
{
    const double x = (backgroundWidth - state.DollPhotoWidth) / 2 + state.DollPhotoWidth * centre.x();
    const double y = backgroundHeight - state.DollPhotoHeight + state.DollPhotoHeight * centre.y();
    const double halfWidth = pictureSize.width() * state.DollPhotoScale * extraScale / 2;
    const double halfHeight = pictureSize.height() * state.DollPhotoScale * extraScale / 2;
    return QRectF(QPointF(x - halfWidth, y - halfHeight), QPointF(x + halfWidth, y + halfHeight));
}

void PlaceDollAndEyesInPhoto(GameState& state, const Controls& ui, double backgroundWidth, double backgroundHeight)
{
    PlaceDollInBackground(state, backgroundWidth, backgroundHeight, ui.FaceRectangle->fill().bitmap.height());
    // The doll's frame above puts her over the background's full height and centred, which is not quite where the
    // layout stands her (a little higher and to the left in a wide window); a face lined up with that frame would
    // sit an eye's height below her eyes. The eyes are taken from where they stand on screen instead.
    state.EyesPhotoRect = OnScreenInBackgroundPixels(ui, *ui.EyesRectangle);
}

} // namespace velmora
