#pragma once

#include "platform/Node.h"

namespace velmora {

// Containers paint nothing of their own and let the pointer through to what lies behind them unless HitTest is
// switched on: they only group, place and order their children.
class ContainerNode : public Node {
protected:
    ContainerNode(NodeKind kind, QString name);
};

// A 2D group (TLayout): children are placed in its box; it may carry the cursor its children inherit.
class LayoutNode : public ContainerNode {
public:
    explicit LayoutNode(QString name)
        : ContainerNode(NodeKind::Layout, std::move(name))
    {
    }
};

// A screen-projected 3D layer (TLayer3D): a transparent plane whose Position is its centre; Z orders it among its
// 3D siblings, and RotationY turns it like a card.
class Layer3DNode : public ContainerNode {
public:
    explicit Layer3DNode(QString name)
        : ContainerNode(NodeKind::Layer3D, std::move(name))
    {
    }
};

// A screen-projected 3D group (TLayout3D) without a surface of its own.
class Layout3DNode : public ContainerNode {
public:
    explicit Layout3DNode(QString name)
        : ContainerNode(NodeKind::Layout3D, std::move(name))
    {
    }
};

// A plain rectangle (TRectangle): white fill and a thin black stroke until told otherwise.
class RectangleNode : public Node {
public:
    explicit RectangleNode(QString name)
        : Node(NodeKind::Rectangle, std::move(name))
    {
    }
};

} // namespace velmora
