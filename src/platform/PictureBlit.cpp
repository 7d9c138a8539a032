#include "platform/PictureBlit.h"

#include <QPaintDevice>

#include <algorithm>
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

bool isClear(QRgb pixel)
{
    return qAlpha(pixel) == 0;
}

const QRgb* rowOf(const QImage& picture, int y)
{
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y));
}

bool rowIsClear(const QImage& picture, int y)
{
    const QRgb* row = rowOf(picture, y);
    return std::all_of(row, row + picture.width(), isClear);
}

// The smallest rectangle holding every pixel of a 32-bit picture with alpha that is not fully transparent; empty
// when there is none.
QRect visibleBounds(const QImage& picture)
{
    int top = 0;
    while (top < picture.height() && rowIsClear(picture, top))
        ++top;
    if (top == picture.height())
        return {};
    int bottom = picture.height() - 1;
    while (rowIsClear(picture, bottom))
        --bottom;
    int left = picture.width() - 1;
    int right = 0;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* row = rowOf(picture, y);
        left = static_cast<int>(std::find_if_not(row, row + left, isClear) - row);
        const auto* lastVisible = std::find_if_not(std::make_reverse_iterator(row + picture.width()),
            std::make_reverse_iterator(row + right + 1), isClear);
        right = std::max(right, static_cast<int>(lastVisible.base() - row) - 1);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool trimmable(const QImage& picture)
{
    return picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32;
}

// The variants of a scaled copy: whole, or with its clear edges cut.
constexpr quint64 WholeVariant = 0;
constexpr quint64 TrimmedVariant = 1;

// Draws `picture` over `target`, in the painter's device coordinates with its transform reset.
void blitOver(QPainter& painter, const QRectF& target, const QImage& picture)
{
    painter.save();
    painter.resetTransform();
    painter.drawImage(target, picture);
    painter.restore();
}

} // namespace

QImage trimmedToVisible(QImage picture)
{
    if (picture.isNull() || !trimmable(picture))
        return picture;
    const QRect bounds = visibleBounds(picture);
    if (bounds.isEmpty())
        return {};
    if (bounds == picture.rect()) {
        // A picture with an offset of its own (a PNG may carry one) would be misplaced; fresh pictures have none.
        if (!picture.offset().isNull())
            picture.setOffset({});
        return picture;
    }
    QImage trimmed = picture.copy(bounds);
    trimmed.setOffset(bounds.topLeft());
    return trimmed;
}

QRectF trimmedTarget(const QRectF& target, const QImage& trimmed, qreal pixelRatio)
{
    return { target.topLeft() + QPointF(trimmed.offset()) / pixelRatio, QSizeF(trimmed.size()) / pixelRatio };
}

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
    if (size == picture.size()) {
        blitOver(painter, QRectF(pixels), picture);
        return;
    }
    // Clear edges are cut from the kept copy only where leaving them out changes nothing: over the default
    // composition, blitted unscaled onto whole device pixels.
    const bool trim = painter.compositionMode() == QPainter::CompositionMode_SourceOver && ratio == std::floor(ratio);
    const auto source = static_cast<quint64>(picture.cacheKey());
    const RenderKey key { source, trim ? TrimmedVariant : WholeVariant, size.width(), size.height() };
    const QImage* kept = scaled.find(key);
    // A picture that changes size every frame (a pulse, a zoom) is sampled by the painter instead of being
    // scaled into a picture that the next frame would not use.
    if (!kept && scaled.sizeChanging(source, size)) {
        drawSampled(painter, picture, target);
        return;
    }
    if (!kept) {
        QImage copy = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        kept = &scaled.store(key, trim ? trimmedToVisible(std::move(copy)) : std::move(copy));
    }
    blitOver(painter, trim ? trimmedTarget(QRectF(pixels), *kept, ratio) : QRectF(pixels), *kept);
}

} // namespace velmora
