#include "platform/PictureBlit.h"

#include <QPaintDevice>

#include <cmath>

namespace velmora {

namespace {

// The device pixels a rectangle covers, with its edges snapped to whole pixels so neighbours meet without seams.
QRect snapped(const QRectF& rect)
{
    const int left = static_cast<int>(std::lround(rect.left()));
    const int top = static_cast<int>(std::lround(rect.top()));
    const int right = static_cast<int>(std::lround(rect.right()));
    const int bottom = static_cast<int>(std::lround(rect.bottom()));
    return {left, top, right - left, bottom - top};
}

} // namespace

void drawPicture(QPainter& painter, RenderCache& scaled, const QImage& picture, const QRectF& target)
{
    if (picture.isNull() || target.isEmpty())
        return;
    const QTransform world = painter.worldTransform();
    const bool axisAligned = world.type() <= QTransform::TxScale && world.m11() > 0 && world.m22() > 0;
    if (!axisAligned) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture);
        painter.restore();
        return;
    }
    const QRect pixels = snapped(world.mapRect(target));
    if (pixels.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size(static_cast<int>(std::lround(pixels.width() * ratio)),
        static_cast<int>(std::lround(pixels.height() * ratio)));
    const QImage* blit = &picture;
    if (size != picture.size()) {
        const RenderKey key{static_cast<quint64>(picture.cacheKey()), 0, size.width(), size.height()};
        blit = scaled.find(key);
        if (!blit)
            blit = &scaled.store(key, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(QRectF(pixels), *blit);
    painter.restore();
}

} // namespace velmora
