#include "keep/DollPicture.h"

#include "camera/DollPhotoFrame.h"
#include "game/GameContext.h"
#include "platform/Nodes.h"
#include "platform/PictureBlit.h"
#include "platform/ScenePainter.h"

#include <QPainter>

namespace velmora {

DollPictureParts TakeDollPictureParts(const GameContext& context)
{
    GameState& state = context.state;
    const Controls& ui = context.controls;
    const Bitmap& background = ui.BackgroundImage3D->bitmap();
    if (background.isEmpty())
        return {};
    DollPictureParts parts;
    parts.Background = background.image();
    PlaceDollInBackground(state, parts.Background.width(), parts.Background.height(),
        ui.FaceRectangle->fill().bitmap.height());
    const Node& doll = *ui.OutputImageLayer3D;
    if (doll.height() <= 0)
        return parts;
    // Recorded at the size and place she takes in the picture, each of her pictures to be scaled once by the thread
    // that plays it: scaling them here held the tap's frame up for two or three frames.
    const qreal scale = state.DollPhotoRect.height() / doll.height();
    const QPointF corner(state.DollPhotoRect.center().x() - doll.width() * scale / 2,
        state.DollPhotoRect.bottom() - doll.height() * scale);
    ScenePainter painter;
    parts.Doll = painter.recordScreenshot(doll,
        QTransform::fromScale(scale, scale) * QTransform::fromTranslate(corner.x(), corner.y()),
        parts.Background.size());
    return parts;
}

QImage ComposeDollPicture(const DollPictureParts& parts, qreal scale)
{
    if (parts.Background.isNull())
        return {};
    QImage picture;
    if (scale == 1) {
        picture = parts.Background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        // The painter's own scaled blit samples the room's picture once, where scaling it first would walk every one
        // of its pixels.
        picture = QImage(parts.Background.size() * scale, QImage::Format_ARGB32_Premultiplied);
        QPainter under(&picture);
        under.setCompositionMode(QPainter::CompositionMode_Source);
        drawInBands(under, parts.Background, picture.rect(), parts.Background.rect());
    }
    QPainter onto(&picture);
    onto.scale(scale, scale);
    parts.Doll.play(onto);
    return picture;
}

} // namespace velmora
