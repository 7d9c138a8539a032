#pragma once

#include "platform/Bitmap.h"
#include "platform/RenderCache.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace velmora {

// The whole pixels lying inside `rect`.
QRect wholePixelsIn(const QRectF& rect);

// Device pixels per unit of the painter's coordinates before its own transform: 2 on a double-density screen, 1
// without a device.
qreal devicePixelRatio(const QPainter& painter);

// True when `painter` records its drawing for playing later (a DrawingRecorder): nothing is worth scaling or keeping
// then, as the player draws each picture once, wherever it plays it.
bool recordsForLater(const QPainter& painter);

// Draws `picture` over `target` (local coordinates of the painter). Where the painter only moves and scales, the
// picture is scaled once, smoothly, into `scaled` (keyed by its cache key and pixel size, kept trimmed by
// trimmedToVisible where that changes nothing) and blitted unscaled on every later frame; under rotation or
// perspective it is drawn with smooth sampling. Into a recording, it is drawn as it is, sampled smoothly when played.
void drawPicture(QPainter& painter, RenderCache& scaled, const QImage& picture, const QRectF& target);

// Draws `picture`, made at the size `target` covers in device pixels, unscaled at the whole device pixel nearest to
// `target`'s corner: where rounding the target's edges leaves it a pixel more or less, a smooth scale by that pixel
// would cost as much as making the picture. False, drawing nothing, where the painter turns or mirrors, or the
// device is of a higher density.
bool blitAtNearestPixel(QPainter& painter, const QImage& picture, const QRectF& target);

// Draws `picture` over `target` sampled smoothly by the painter, keeping nothing: for a picture drawn only once.
void drawSampled(QPainter& painter, const QImage& picture, const QRectF& target);

// Draws the `source` part of `picture` over `target` exactly as the painter's own drawImage does, in bands of device
// rows short enough that Qt's raster engine keeps the work on the painting thread.
void drawInBands(QPainter& painter, const QImage& picture, const QRectF& target, const QRectF& source);

// Draws `pixels` over `target` as drawPicture does, with the opaque `placed` picture over them (its target in the
// pixels' own coordinates) drawn straight at the size shown, once, and unscaled where that size is its own; what
// the placed picture covers of `pixels` is not drawn at all.
void drawWithPlaced(
    QPainter& painter, RenderCache& scaled, const QImage& pixels, const PlacedPicture& placed, const QRectF& target);

// `picture` cut down to the smallest rectangle that holds every pixel that is not fully transparent, for keeping: over
// the painter's default composition such pixels change nothing, and most pictures of the doll are mostly clear. The
// result's offset() is where the cut begins in `picture`. A picture without an alpha channel, or with nothing to cut,
// comes back whole; one that is clear all over comes back null.
QImage trimmedToVisible(QImage picture);

// How a picture made for blitting is kept: one opaque all over as an opaque picture, which blits as a plain copy
// instead of a blend (the pixels of a premultiplied picture that is opaque all over are the same bytes); others cut
// by trimmedToVisible when `trim`, whole otherwise.
QImage keptForBlitting(QImage picture, bool trim);

// True when a picture made at `pictureRatio` pixels per unit and blitted unscaled by `painter` may be kept trimmed by
// trimmedToVisible without changing a pixel: the painter composes by default and the picture's pixels fall on whole
// device pixels.
bool trimsExactly(const QPainter& painter, qreal pictureRatio);

// Where `part` lands when a picture of `wholePixels` drawn over `whole` holds only it, placed at its offset() (as
// trimmedToVisible and a partial effect result give it): `whole` less the margins left out.
QRectF placedPart(const QRectF& whole, QSizeF wholePixels, const QImage& part);

} // namespace velmora
