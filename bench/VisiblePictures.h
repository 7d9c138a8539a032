#pragma once

#include <QtGlobal>

namespace velmora {
class Scene;
}

namespace velmora::bench {

// The decoded size (width × height × 4 bytes) of every picture the scene shows: the bitmap fills and image controls
// of nodes that are visible and not fully transparent, down from the root. A picture shown by several nodes counts
// once, as its pixels are held once.
qint64 VisiblePictureBytes(const Scene& scene);

} // namespace velmora::bench
