#pragma once

#include "platform/Node.h"

#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velmora {

// The root of the retained scene: the view-sized node everything hangs under, change tracking for the painter, and
// a safe place to free nodes while an event is being delivered to them.
class Scene {
public:
    Scene();
    ~Scene();

    Node& root() { return *m_root; }
    const Node& root() const { return *m_root; }

    // Resizes the view; aligned children follow.
    void setViewSize(qreal width, qreal height);

    // Counts every visible change; a painter repaints when it differs from the last one painted.
    quint64 revision() const { return m_revision; }
    // Called (once per change burst is fine) when something looks different; the shell schedules a repaint.
    std::function<void()> onChanged;
    // The nodes that changed since the last call, each once; nodes that left the scene are not among them.
    std::unordered_set<const Node*> takeChangedNodes();
    // Called before a node leaves the scene for good, so holders of raw pointers (the input router) let go.
    std::vector<std::function<void(Node*)>> nodeRemovedListeners;
    // Registers a removal listener that can be taken back (for holders that may die before the scene).
    int addNodeRemovedListener(std::function<void(Node*)> listener);
    void removeNodeRemovedListener(int handle);

    // Takes a node out of the tree now and frees it once the current event has finished.
    void deferDelete(Node* node);
    // Frees what deferDelete collected; the shell and tests call it after each delivered event.
    void flushDeleted();

private:
    friend class Node;
    void nodeChanged(const Node* node);
    void nodeRemoved(Node* node);

    std::unique_ptr<Node> m_root;
    quint64 m_revision = 0;
    std::unordered_set<const Node*> m_changed;
    std::vector<std::unique_ptr<Node>> m_doomed;
    std::vector<std::pair<int, std::function<void(Node*)>>> m_keyedListeners;
    int m_nextListenerHandle = 0;
};

} // namespace velmora
