#include "keep/DollPicture.h"

#include "camera/DollPhotoFrame.h"
#include "game/GameContext.h"
#include "platform/Nodes.h"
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
    DollPictureParts parts { background.image(), {}, {} };
    PlaceDollInBackground(state, parts.Background.width(), parts.Background.height(),
        ui.FaceRectangle->fill().bitmap.height());
    const Node& doll = *ui.OutputImageLayer3D;
    if (doll.height() <= 0)
        return parts;
    // The doll layer drawn straight at the size she takes in the picture: no picture is scaled twice.
    const qreal scale = state.DollPhotoRect.height() / doll.height();
    ScenePainter painter;
    parts.Doll = painter.makeScreenshot(doll, scale).image();
    parts.DollPlace = QPointF(state.DollPhotoRect.center().x() - parts.Doll.width() / 2.0,
        state.DollPhotoRect.bottom() - parts.Doll.height())
                          .toPoint();
    return parts;
}

QImage ComposeDollPicture(const DollPictureParts& parts, qreal scale)
{
    if (parts.Background.isNull())
        return {};
    if (scale == 1) {
        // On whole pixels: the doll's pixels come out exactly as rendered.
        QImage picture = parts.Background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter onto(&picture);
        onto.drawImage(parts.DollPlace, parts.Doll);
        return picture;
    }
    // The painter's own scaled blits sample each picture once, where scaling the room's picture first would walk
    // every one of its pixels.
    QImage picture(parts.Background.size() * scale, QImage::Format_ARGB32_Premultiplied);
    QPainter onto(&picture);
    onto.setCompositionMode(QPainter::CompositionMode_Source);
    onto.drawImage(picture.rect(), parts.Background);
    onto.setCompositionMode(QPainter::CompositionMode_SourceOver);
    onto.drawImage(QRectF(QPointF(parts.DollPlace) * scale, QSizeF(parts.Doll.size()) * scale), parts.Doll);
    return picture;
}

} // namespace velmora
