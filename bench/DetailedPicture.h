#pragma once

#include <QImage>
#include <QSize>

namespace velmora::bench {

// A picture of `size` with detail everywhere, as a camera's is, in the pixel format a camera picture arrives in.
QImage DetailedCameraPicture(QSize size);

} // namespace velmora::bench
