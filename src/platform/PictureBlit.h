#pragma once

#include "platform/RenderCache.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace velmora {

// Draws `picture` over `target` (local coordinates of the painter). Where the painter only moves and scales, the
// picture is scaled once, smoothly, into `scaled` (keyed by its cache key and pixel size) and blitted unscaled on
// every later frame; under rotation or perspective it is drawn with smooth sampling.
void drawPicture(QPainter& painter, RenderCache& scaled, const QImage& picture, const QRectF& target);

// Draws `picture` over `target` sampled smoothly by the painter, keeping nothing: for a picture drawn only once.
void drawSampled(QPainter& painter, const QImage& picture, const QRectF& target);

} // namespace velmora
