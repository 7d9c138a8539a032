#include "platform/PictureBlit.h"

#include <QPaintDevice>

#include <cmath>

namespace velmora {

namespace {

// Pictures scaled beyond this many pixels a side are drawn through the painter instead of being kept: such sizes come
// from transient zooms, and the painter only samples the part that is on screen.
constexpr int MaxCachedSide = 8192;

// The device pixels a rectangle covers, with its edges snapped to whole pixels so neighbours meet without seams.
QRect snapped(const QRectF& rect)
{
    const int left = static_cast<int>(std::lround(rect.left()));
    const int top = static_cast<int>(std::lround(rect.top()));
    const int right = static_cast<int>(std::lround(rect.right()));
    const int bottom = static_cast<int>(std::lround(rect.bottom()));
    return { left, top, right - left, bottom - top };
}

} // namespace

void drawSampled(QPainter& painter, const QImage& picture, const QRectF& target)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
}

void drawPicture(QPainter& painter, RenderCache& scaled, const QImage& picture, const QRectF& target)
{
    if (picture.isNull() || target.isEmpty())
        return;
    const QTransform world = painter.worldTransform();
    const bool axisAligned = world.type() <= QTransform::TxScale && world.m11() > 0 && world.m22() > 0;
    const QRectF mapped = world.mapRect(target);
    const bool cacheable = mapped.width() <= MaxCachedSide && mapped.height() <= MaxCachedSide;
    if (!axisAligned || !cacheable) {
        drawSampled(painter, picture, target);
        return;
    }
    const QRect pixels = snapped(mapped);
    if (pixels.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size(
        static_cast<int>(std::lround(pixels.width() * ratio)), static_cast<int>(std::lround(pixels.height() * ratio)));
    const QImage* blit = &picture;
    if (size != picture.size()) {
        const auto source = static_cast<quint64>(picture.cacheKey());
        const RenderKey key { source, 0, size.width(), size.height() };
        blit = scaled.find(key);
        // A picture that changes size every frame (a pulse, a zoom) is sampled by the painter instead of being
        // scaled into a picture that the next frame would not use.
        if (!blit && scaled.sizeChanging(source, size)) {
            drawSampled(painter, picture, target);
            return;
        }
        if (!blit)
            blit = &scaled.store(key, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(QRectF(pixels), *blit);
    painter.restore();
}

} // namespace velmora
