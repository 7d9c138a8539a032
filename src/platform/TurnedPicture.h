#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace velmora {

// Draws `picture` (premultiplied ARGB32 or RGB32) over `target` with bilinear sampling through the painter's
// perspective, where that perspective only turns the picture about a vertical axis (a card turning): each device
// column then samples one column of the picture, and down it the picture only moves and scales, so the sampling is
// worked out per column instead of per pixel. The painter's opacity, composition and clip apply. False, drawing
// nothing, for any other transform or picture format.
bool drawTurned(QPainter& painter, const QImage& picture, const QRectF& target);

} // namespace velmora
