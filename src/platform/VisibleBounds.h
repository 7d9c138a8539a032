#pragma once

#include <QImage>
#include <QRect>

namespace velmora {

// The smallest rectangle holding every pixel of `picture` that is not fully transparent; empty when there is none.
// A picture without an alpha channel is visible all over.
QRect VisibleBounds(const QImage& picture);

} // namespace velmora
