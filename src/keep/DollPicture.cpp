#include "keep/DollPicture.h"

#include "camera/DollPhotoFrame.h"
#include "game/GameContext.h"
#include "platform/Nodes.h"
#include "platform/ScenePainter.h"

#include <QPainter>

namespace velmora {

QImage ComposeDollPicture(const GameContext& context)
{
    GameState& state = context.state;
    const Controls& ui = context.controls;
    const Bitmap& background = ui.BackgroundImage3D->bitmap();
    if (background.isEmpty())
        return {};
    QImage picture = background.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PlaceDollInBackground(state, picture.width(), picture.height(), ui.FaceRectangle->fill().bitmap.height());
    const Node& doll = *ui.OutputImageLayer3D;
    if (doll.height() <= 0)
        return picture;
    // The doll layer drawn straight at the size she takes in the picture: no picture is scaled twice.
    const qreal scale = state.DollPhotoRect.height() / doll.height();
    ScenePainter painter;
    const Bitmap shot = painter.makeScreenshot(doll, scale);
    // On whole pixels: the doll's pixels come out exactly as rendered.
    const QPoint place = QPointF(state.DollPhotoRect.center().x() - shot.width() / 2.0,
        state.DollPhotoRect.bottom() - shot.height())
                             .toPoint();
    QPainter onto(&picture);
    onto.drawImage(place, shot.image());
    return picture;
}

} // namespace velmora
