/*
 * Walks the node tree depth first, filling a map from bitmap cache key to byte size, then sums the
 * map.
 */
#include "VisiblePictures.h"

#include "platform/ImageNode.h"
#include "platform/Scene.h"

#include <unordered_map>

namespace velmora::bench {

namespace {

constexpr qint64 BytesPerPixel = 4;

using PictureSizes = std::unordered_map<qint64, qint64>;

void Count(const Bitmap& bitmap, PictureSizes& pictures)
{
    // An equal key overwrites its own entry instead of adding to it; 640 × 480 gives 1,228,800
    // bytes, multiplied as qint64.
    if (!bitmap.isEmpty())
        pictures[bitmap.cacheKey()] = qint64 { bitmap.width() } * bitmap.height() * BytesPerPixel;
}

void CollectShown(const Node& node, PictureSizes& pictures)
{
    // Returning here skips the whole subtree, so a visible child of a hidden node adds nothing.
    if (!node.visible() || node.opacity() <= 0)
        return;
    if (node.fill().kind == FillKind::Bitmap)
        Count(node.fill().bitmap, pictures);
    if (const auto* image = dynamic_cast<const ImageNode*>(&node))
        Count(image->bitmap(), pictures);
    for (const auto& child : node.children())
        CollectShown(*child, pictures);
}

} // namespace

qint64 VisiblePictureBytes(const Scene& scene)
{
    PictureSizes pictures;
    CollectShown(scene.root(), pictures);
    qint64 total = 0;
    for (const auto& [key, bytes] : pictures)
        total += bytes;
    return total;
}

} // namespace velmora::bench
