#pragma once

#include "platform/Node.h"

#include <QPointF>

namespace velmora {

class Scene;

// Turns the window's mouse into the scene's pointer events. The topmost visible, hit-testable node under the pointer
// takes the press (3D siblings in Z order, a child judged in its own transformed box); moves go to the pressed node
// until the release (capture); a leave fires once when the pointer leaves the node it was over, or the pressed node;
// a click follows a release over the pressed node. Handlers may hide, reorder or defer-delete nodes: the router lets
// go of removed nodes and frees what was deferred after each event.
// The router must die before its scene.
class PointerRouter {
public:
    explicit PointerRouter(Scene& scene);
    ~PointerRouter();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    // A button went down at `view` (view coordinates).
    void press(QPointF view, MouseButton button);
    // The pointer moved to `view`, with or without a button held.
    void move(QPointF view);
    // A button came up at `view` (which may lie outside the view).
    void release(QPointF view, MouseButton button);
    // The second press of a double click: a press followed by the double-click event.
    void doubleClick(QPointF view, MouseButton button);
    // The pointer left the view.
    void leaveView();

    // The topmost visible, hit-testable node under `view`, or nullptr (the view itself takes no events).
    Node* nodeAt(QPointF view) const;
    Node* pressedNode() const { return m_captured; }
    // The node the pointer is over for leave purposes (during a press: the pressed node while over it).
    Node* hoveredNode() const { return m_over; }
    // The cursor to show: that of the pressed node, else of the node under the pointer, inherited from the nearest
    // ancestor that sets one.
    CursorShape cursor() const;

private:
    void setOver(Node* node);
    // True if `view` lies in the node's own transformed box and the node is shown.
    bool isOver(const Node* node, QPointF view) const;
    void nodeRemoved(Node* node);
    void finishEvent();

    Scene& m_scene;
    int m_listener = 0;
    Node* m_captured = nullptr;
    Node* m_over = nullptr;
    // The node a handler is running on; cleared if the handler removes it, so nothing more is sent to it.
    Node* m_target = nullptr;
    bool m_pressActive = false;
    MouseButton m_captureButton = MouseButton::Left;
    bool m_leftDown = false;
};

} // namespace velmora
