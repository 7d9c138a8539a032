#pragma once

#include <QRect>
#include <QRegion>

#include <unordered_set>

namespace velmora {

class Node;
class Scene;
class ScenePainter;

// The device pixels that painting over `bounds` may have touched: outlines and smooth edges reach a little beyond a
// node's box. Empty for empty or endless bounds.
QRect PaintedArea(const QRectF& bounds);

// The part of the view to paint again after the `changed` nodes changed: where the last paint drew each of them and
// where each of them is now, children included. The whole view when nothing was painted yet, or when the changes
// cover most of it anyway.
QRegion DirtyRegion(const Scene& scene, const ScenePainter& painter, const std::unordered_set<const Node*>& changed);

} // namespace velmora
