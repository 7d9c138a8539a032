#pragma once

#include <QImage>

namespace velmora {

// A smooth, close to Gaussian blur of a premultiplied ARGB32 picture by about `radius` pixels, at the same size.
// Large radii are blurred on a reduced copy and scaled back up, so the cost hardly grows with the radius. A radius
// under half a pixel gives the source back.
QImage blurred(const QImage& source, double radius);

} // namespace velmora
