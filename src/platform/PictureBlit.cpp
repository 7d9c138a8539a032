#include "platform/PictureBlit.h"

#include "platform/HalvedPicture.h"
#include "platform/RecordedDrawing.h"
#include "platform/TurnedPicture.h"
#include "platform/VisibleBounds.h"

#include <QPaintDevice>
#include <QPaintEngine>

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

// Qt's raster engine hands a sampled draw, or one through an opacity, of 96 device rows or more to its thread pool.
// For the pictures we sample (a pulse, a card turning, a blur scaled up) and the hair's cross-fade, waking the pool's
// threads costs more time than it saves (on a loaded machine far more: the painting thread waits for a thread the
// other programs keep from running), so such pictures are drawn in bands short enough to stay on the painting thread.
constexpr int BandRows = 64;

// The variants of a scaled copy: whole, or with its clear edges cut; and the halved copies a picture is sampled from.
constexpr quint64 WholeVariant = 0;
constexpr quint64 TrimmedVariant = 1;
constexpr quint64 HalvedVariant = 2;

// Draws `picture` over `target`, in the painter's device coordinates with its transform reset.
void blitOver(QPainter& painter, const QRectF& target, const QImage& picture)
{
    painter.save();
    painter.resetTransform();
    painter.drawImage(target, picture);
    painter.restore();
}

// Where the halving of `picture` that is `half` large is kept.
RenderKey halvingKey(const QImage& picture, QSize half)
{
    return { static_cast<quint64>(picture.cacheKey()), HalvedVariant, half.width(), half.height() };
}

// The picture to sample when `picture` is drawn over `pixels` device pixels: a copy halved, smoothly, as often as it
// stays at least as large as `pixels`, kept in `scaled`. Sampling a picture far larger than it is drawn reads memory
// that is cold by the next frame (a pulse tick drew the full picture in about four times the time of its half) and
// skips pixels, which flickers while the size changes.
const QImage& sampledSource(RenderCache& scaled, const QImage& picture, QSizeF pixels)
{
    const QImage* source = &picture;
    while (source->width() >= 2 * pixels.width() && source->height() >= 2 * pixels.height()) {
        const QSize half(source->width() / 2, source->height() / 2);
        if (half.isEmpty())
            break;
        const RenderKey key = halvingKey(picture, half);
        const QImage* kept = scaled.find(key);
        source = kept ? kept : &scaled.store(key, Halved(*source));
    }
    return *source;
}

// `picture` scaled smoothly to `size`, from the smallest of the halvings sampling keeps of it (a card that turned
// and lands) still as large as `size`: a few thousand pixels averaged instead of the whole picture's, the same
// average but for rounding. A picture not sampled lately is scaled from itself; halving it on purpose would widen
// the average a little around fine detail, which shows in the doll's pictures.
QImage scaledSmoothly(RenderCache& scaled, const QImage& picture, QSize size)
{
    const QImage* source = &picture;
    while (source->width() >= 2 * size.width() && source->height() >= 2 * size.height()) {
        const QImage* kept = scaled.find(halvingKey(picture, QSize(source->width() / 2, source->height() / 2)));
        if (!kept)
            break;
        source = kept;
    }
    return source->size() == size ? *source : source->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage keptForBlitting(QImage picture, bool trim)
{
    if (IsOpaque(picture)) {
        picture.reinterpretAsFormat(QImage::Format_RGB32);
        return picture;
    }
    return trim ? trimmedToVisible(std::move(picture)) : picture;
}

QRect wholePixelsIn(const QRectF& rect)
{
    return { QPoint(static_cast<int>(std::ceil(rect.left())), static_cast<int>(std::ceil(rect.top()))),
        QPoint(static_cast<int>(std::floor(rect.right())) - 1, static_cast<int>(std::floor(rect.bottom())) - 1) };
}

bool recordsForLater(const QPainter& painter)
{
    // Asked on every picture of every frame: the view and every offscreen picture paint through the raster engine,
    // which answers without a look at the device's type.
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() == QPaintEngine::Raster)
        return false;
    return dynamic_cast<const DrawingRecorder*>(painter.device()) != nullptr;
}

qreal devicePixelRatio(const QPainter& painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

QImage trimmedToVisible(QImage picture)
{
    if (picture.isNull())
        return picture;
    const QRect bounds = VisibleBounds(picture);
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

bool trimsExactly(const QPainter& painter, qreal pictureRatio)
{
    return painter.compositionMode() == QPainter::CompositionMode_SourceOver
        && devicePixelRatio(painter) == pictureRatio && pictureRatio == std::floor(pictureRatio);
}

QRectF placedPart(const QRectF& whole, QSizeF wholePixels, const QImage& part)
{
    const qreal unitsPerPixelX = whole.width() / wholePixels.width();
    const qreal unitsPerPixelY = whole.height() / wholePixels.height();
    return { whole.left() + part.offset().x() * unitsPerPixelX, whole.top() + part.offset().y() * unitsPerPixelY,
        part.width() * unitsPerPixelX, part.height() * unitsPerPixelY };
}

bool blitAtNearestPixel(QPainter& painter, const QImage& picture, const QRectF& target)
{
    const QTransform world = painter.worldTransform();
    if (world.type() > QTransform::TxScale || world.m11() <= 0 || world.m22() <= 0 || devicePixelRatio(painter) != 1)
        return false;
    const QPoint corner = world.map(target.topLeft()).toPoint();
    painter.save();
    painter.resetTransform();
    painter.drawImage(corner, picture);
    painter.restore();
    return true;
}

void drawSampled(QPainter& painter, const QImage& picture, const QRectF& target)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawInBands(painter, picture, target, QRectF(picture.rect()));
    painter.restore();
}

void drawInBands(QPainter& painter, const QImage& picture, const QRectF& target, const QRectF& source)
{
    // A recording has no rows to share out: the bands are the player's business.
    if (recordsForLater(painter)) {
        painter.drawImage(target, picture, source);
        return;
    }
    const QTransform world = painter.worldTransform();
    const QPaintDevice* device = painter.device();
    QRect rows = world.mapRect(target).toAlignedRect();
    if (device)
        rows &= QRect(0, 0, device->width(), device->height());
    const qreal ratio = devicePixelRatio(painter);
    const int band = std::max(1, static_cast<int>(BandRows / ratio));
    for (int top = rows.top(); top <= rows.bottom(); top += band) {
        painter.save();
        painter.resetTransform();
        painter.setClipRect(QRect(rows.left(), top, rows.width(), band), Qt::IntersectClip);
        painter.setTransform(world);
        painter.drawImage(target, picture, source);
        painter.restore();
    }
}

void drawWithPlaced(
    QPainter& painter, RenderCache& scaled, const QImage& pixels, const PlacedPicture& placed, const QRectF& target)
{
    const QTransform toTarget
        = QTransform::fromScale(target.width() / pixels.width(), target.height() / pixels.height())
        * QTransform::fromTranslate(target.left(), target.top());
    const QRectF placedTarget = toTarget.mapRect(placed.target);
    const QTransform world = painter.worldTransform();
    const bool axisAligned = world.type() <= QTransform::TxScale && world.m11() > 0 && world.m22() > 0;
    const QRect covered = axisAligned ? wholePixelsIn(world.mapRect(placedTarget)) : QRect();
    if (covered.isEmpty()) {
        drawPicture(painter, scaled, pixels, target);
    } else {
        // Only what the placed picture leaves showing, each part clipped to a rectangle: a clip of any other shape
        // would take the blit off its fast path.
        for (const QRect& part : QRegion(world.mapRect(target).toAlignedRect()).subtracted(covered)) {
            painter.save();
            painter.resetTransform();
            painter.setClipRect(part, Qt::IntersectClip);
            painter.setTransform(world);
            drawPicture(painter, scaled, pixels, target);
            painter.restore();
        }
    }
    painter.save();
    // Over an opaque picture the usual blend changes nothing: a plain copy gives the same pixels.
    if (painter.opacity() >= 1)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRectF device = world.mapRect(placedTarget);
    if (axisAligned && device.size() * devicePixelRatio(painter) == placed.source.size()
        && device == QRectF(device.toRect())) {
        painter.resetTransform();
        painter.drawImage(device, placed.picture, placed.source);
    } else {
        // Unlike the small pictures drawSampled bands, a camera's picture is worth the raster engine's threads.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(placedTarget, placed.picture, placed.source);
    }
    painter.restore();
}

void drawPicture(QPainter& painter, RenderCache& scaled, const QImage& picture, const QRectF& target)
{
    if (picture.isNull() || target.isEmpty())
        return;
    if (recordsForLater(painter)) {
        drawSampled(painter, picture, target);
        return;
    }
    const QTransform world = painter.worldTransform();
    const bool axisAligned = world.type() <= QTransform::TxScale && world.m11() > 0 && world.m22() > 0;
    const QRectF mapped = world.mapRect(target);
    const qreal ratio = devicePixelRatio(painter);
    const bool cacheable = mapped.width() <= MaxCachedSide && mapped.height() <= MaxCachedSide;
    if (!axisAligned || !cacheable) {
        const QImage& source = sampledSource(scaled, picture, mapped.size() * ratio);
        if (!drawTurned(painter, source, target))
            drawSampled(painter, source, target);
        return;
    }
    const QRect pixels = snapped(mapped);
    if (pixels.isEmpty())
        return;
    const QSize size(
        static_cast<int>(std::lround(pixels.width() * ratio)), static_cast<int>(std::lround(pixels.height() * ratio)));
    if (size == picture.size()) {
        blitOver(painter, QRectF(pixels), picture);
        return;
    }
    const bool trim = trimsExactly(painter, ratio);
    const auto source = static_cast<quint64>(picture.cacheKey());
    const RenderKey key { source, trim ? TrimmedVariant : WholeVariant, size.width(), size.height() };
    const QImage* kept = scaled.find(key);
    // A picture that changes size every frame (a pulse, a zoom) is sampled by the painter instead of being
    // scaled into a picture that the next frame would not use.
    if (!kept && scaled.sizeChanging(source, size)) {
        drawSampled(painter, sampledSource(scaled, picture, QSizeF(size)), target);
        return;
    }
    if (!kept)
        kept = &scaled.store(key, keptForBlitting(scaledSmoothly(scaled, picture, size), trim));
    blitOver(painter, trim ? placedPart(QRectF(pixels), QSizeF(size), *kept) : QRectF(pixels), *kept);
}

} // namespace velmora
