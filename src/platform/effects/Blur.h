#pragma once

#include <QImage>

namespace velmora {

// A smooth, close to Gaussian blur of a premultiplied ARGB32 picture by about `radius` pixels, at the same size.
// Large radii are blurred on a reduced copy and scaled back up, so the cost hardly grows with the radius. A radius
// under half a pixel gives the source back.
QImage blurred(const QImage& source, double radius);

// The same blur, left at the reduced size it was worked out at (the source's size for small radii): for a caller
// that scales it up while drawing it anyway.
QImage blurredReduced(const QImage& source, double radius);

// The size blurredReduced works a blur of a picture of `full` size by `radius` out at.
QSize BlurWorkSize(QSize full, double radius);

// blurredReduced of a picture of `full` size, worked out from `nearer`: the picture itself or a copy of it reduced
// no smaller than BlurWorkSize, as a caller that blurs one picture by many radii may keep.
QImage blurredReducedFrom(const QImage& nearer, QSize full, double radius);

// How many pixels from a pixel the blur by `radius` can still carry some of it, scaling back up included: a picture
// clear that far around its visible part blurs the same when cut down to it.
int blurReach(double radius);

} // namespace velmora
