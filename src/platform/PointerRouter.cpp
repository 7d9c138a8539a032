/*
 * Turns pointer events in view coordinates into calls on scene nodes. The first button pressed
 * captures the node under it, or empty space, and until that button is released moves go to that
 * node alone; without a press they go to the topmost node hit. Handlers may remove nodes, so a
 * listener clears the router's own pointers to them. Each event ends in finishEvent, which flushes
 * deleted nodes after the handlers have run.
 */
#include "platform/PointerRouter.h"

#include "platform/Scene.h"

namespace velmora {

namespace {

Node* hitIn(Node& node, QPointF local);

// The topmost hit among the children, front to back; each child judges the point in its own transformed box.
Node* hitInChildren(const Node& parent, QPointF local)
{
    const std::vector<Node*> order = parent.childrenInPaintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        bool invertible = false;
        const QTransform toChild = (*it)->toParent().inverted(&invertible);
        if (!invertible)
            continue;
        if (Node* hit = hitIn(**it, toChild.map(local)))
            return hit;
    }
    return nullptr;
}

Node* hitIn(Node& node, QPointF local)
{
    if (!node.visible())
        return nullptr;
    // Children are asked before the node's own box is tested, so a child that sticks out of its
    // parent can still be hit, and so can the children of a node whose hitTest() is false.
    if (Node* hit = hitInChildren(node, local))
        return hit;
    return node.hitTest() && node.containsLocal(local) ? &node : nullptr;
}

bool isShown(const Node* node)
{
    for (; node; node = node->parent())
        if (!node->visible())
            return false;
    return true;
}

} // namespace

PointerRouter::PointerRouter(Scene& scene)
    : m_scene(scene)
{
    m_listener = m_scene.addNodeRemovedListener([this](Node* node) { nodeRemoved(node); });
}

PointerRouter::~PointerRouter()
{
    m_scene.removeNodeRemovedListener(m_listener);
}

void PointerRouter::nodeRemoved(Node* node)
{
    if (m_captured == node)
        m_captured = nullptr;
    if (m_over == node)
        m_over = nullptr;
    if (m_target == node)
        m_target = nullptr;
}

Node* PointerRouter::nodeAt(QPointF view) const
{
    const Node& root = m_scene.root();
    return root.visible() ? hitInChildren(root, view) : nullptr;
}

bool PointerRouter::isOver(const Node* node, QPointF view) const
{
    // Only the node's own box counts here, not what lies on top of it, unlike nodeAt.
    return node && isShown(node) && node->containsLocal(node->absoluteToLocal(view));
}

void PointerRouter::setOver(Node* node)
{
    if (node == m_over)
        return;
    Node* left = m_over;
    m_over = node;
    if (left) {
        m_target = left;
        left->handleMouseLeave();
    }
}

void PointerRouter::press(QPointF view, MouseButton button)
{
    if (m_pressActive) {
        // Another button while one is held: the first press keeps the capture.
        finishEvent();
        return;
    }
    Node* hit = nodeAt(view);
    setOver(hit);
    if (button == MouseButton::Left)
        m_leftDown = true;
    // A press on empty space captures too, so a drag that starts there reaches no node on its way.
    m_pressActive = true;
    m_captureButton = button;
    m_captured = hit;
    if (m_captured) {
        m_target = m_captured;
        m_captured->handleMouseDown({ button, m_captured->absoluteToLocal(view), m_leftDown });
    }
    finishEvent();
}

void PointerRouter::doubleClick(QPointF view, MouseButton button)
{
    press(view, button);
    // press() has already sent the mouse-down; if that handler removed the node, nodeRemoved
    // emptied the capture and no double click follows.
    if (m_captured) {
        m_target = m_captured;
        m_captured->handleDoubleClick();
    }
    finishEvent();
}

void PointerRouter::move(QPointF view)
{
    if (m_pressActive) {
        if (m_captured) {
            m_target = m_captured;
            m_captured->handleMouseMove({ m_captureButton, m_captured->absoluteToLocal(view), m_leftDown });
        }
        setOver(isOver(m_captured, view) ? m_captured : nullptr);
    } else {
        Node* hit = nodeAt(view);
        setOver(hit);
        // Read from m_over and not from `hit`: the leave handler that setOver runs may remove the
        // new node, and nodeRemoved then clears m_over.
        if (m_over) {
            m_target = m_over;
            m_over->handleMouseMove({ MouseButton::Left, m_over->absoluteToLocal(view), false });
        }
    }
    finishEvent();
}

void PointerRouter::release(QPointF view, MouseButton button)
{
    if (button == MouseButton::Left)
        m_leftDown = false;
    if (!m_pressActive || button != m_captureButton) {
        finishEvent();
        return;
    }
    m_pressActive = false;
    Node* pressed = m_captured;
    m_captured = nullptr;
    if (pressed) {
        // Judged before the mouse-up handler runs, as that may move or hide the node.
        const bool over = isOver(pressed, view);
        m_target = pressed;
        pressed->handleMouseUp({ button, pressed->absoluteToLocal(view), m_leftDown });
        // The capture is already given up, so m_target tells whether the node is still there:
        // nodeRemoved clears it when the mouse-up handler removes the node, and the click is
        // dropped.
        if (m_target && over && button == MouseButton::Left)
            m_target->handleClick();
    }
    setOver(nodeAt(view));
    finishEvent();
}

void PointerRouter::leaveView()
{
    if (!m_pressActive)
        setOver(nullptr);
    finishEvent();
}

CursorShape PointerRouter::cursor() const
{
    // The nearest node upwards with a shape of its own decides. During a press the captured node's
    // cursor stays, even with the pointer outside it.
    for (const Node* node = m_captured ? m_captured : m_over; node; node = node->parent())
        if (node->cursor() != CursorShape::Default)
            return node->cursor();
    return CursorShape::Default;
}

void PointerRouter::finishEvent()
{
    m_target = nullptr;
    m_scene.flushDeleted();
}

} // namespace velmora
