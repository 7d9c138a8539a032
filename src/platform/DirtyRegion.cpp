#include "platform/DirtyRegion.h"

#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/ScenePainter.h"

#include <cmath>

namespace velmora {

namespace {

// Outlines and smooth edges reach a little beyond a node's box.
constexpr int EdgeMargin = 2;
// A region covering more of the view than this is painted as the whole view: one big rectangle is cheaper than
// many that together cover as much.
constexpr double WholeViewShare = 0.6;

bool IsShown(const Node& node)
{
    for (const Node* n = &node; n; n = n->parent())
        if (!n->visible() || n->opacity() <= 0)
            return false;
    return true;
}

// Local coordinates of `node` to view coordinates; the root's own transform is not applied, as when painting.
QTransform ToView(const Node& node)
{
    QTransform transform;
    for (const Node* n = &node; n->parent(); n = n->parent())
        transform *= n->toParent();
    return transform;
}

QRectF SubtreeBounds(const Node& node, const QTransform& toView)
{
    if (!node.visible() || node.opacity() <= 0)
        return {};
    QRectF bounds = toView.mapRect(node.localRect());
    for (const auto& child : node.children())
        bounds |= SubtreeBounds(*child, child->toParent() * toView);
    return bounds;
}

QRectF CurrentBounds(const Node& node)
{
    if (!IsShown(node))
        return {};
    if (!node.parent())
        return node.localRect();
    return SubtreeBounds(node, ToView(node));
}

} // namespace

QRect PaintedArea(const QRectF& bounds)
{
    if (bounds.isEmpty() || !std::isfinite(bounds.width()) || !std::isfinite(bounds.height()))
        return {};
    return bounds.toAlignedRect().adjusted(-EdgeMargin, -EdgeMargin, EdgeMargin, EdgeMargin);
}

QRegion DirtyRegion(const Scene& scene, const ScenePainter& painter, const std::unordered_set<const Node*>& changed)
{
    const QRect view = scene.root().localRect().toAlignedRect();
    QRegion region;
    for (const Node* node : changed) {
        const std::optional<QRectF> before = painter.paintedBounds(*node);
        if (!before)
            return view;
        region += PaintedArea(*before);
        region += PaintedArea(CurrentBounds(*node));
    }
    region &= view;
    const QRect box = region.boundingRect();
    if (static_cast<double>(box.width()) * box.height() > WholeViewShare * view.width() * view.height())
        return view;
    return region;
}

} // namespace velmora
