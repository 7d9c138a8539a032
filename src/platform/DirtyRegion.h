#pragma once

#include <QRegion>

#include <unordered_set>

namespace velmora {

class Node;
class Scene;
class ScenePainter;

// The part of the view to paint again after the `changed` nodes changed: where the last paint drew each of them and
// where each of them is now, children included. The whole view when nothing was painted yet, or when the changes
// cover most of it anyway.
QRegion DirtyRegion(const Scene& scene, const ScenePainter& painter, const std::unordered_set<const Node*>& changed);

} // namespace velmora
