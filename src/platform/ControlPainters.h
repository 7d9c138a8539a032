#pragma once

#include "platform/RenderCache.h"

#include <QPainter>

namespace velmora {

class Node;

// The caches the control painters draw through.
struct PaintCaches {
    RenderCache& scaledPictures;
    RenderCache& generated;
};

// Paints what a control shows on top of its fill and stroke (text, picture, slider, colour square), in its local
// coordinates. Kinds with nothing of their own paint nothing.
void paintControl(QPainter& painter, const Node& node, PaintCaches& caches);

} // namespace velmora
