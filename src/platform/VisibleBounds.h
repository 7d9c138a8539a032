#pragma once

#include <QImage>
#include <QRect>

namespace velmora {

// The smallest rectangle holding every pixel of `picture` that is not fully transparent; empty when there is none.
// A picture without an alpha channel is visible all over.
QRect VisibleBounds(const QImage& picture);

// True when every pixel of `picture` is fully opaque (a picture without an alpha channel always is).
bool IsOpaque(const QImage& picture);

} // namespace velmora
