/*
 * Owns the node tree, gathers changes for the painter and holds detached nodes until they can be
 * freed. A change is counted and recorded before onChanged runs; a removal is withdrawn from the
 * changed set and announced to both listener lists.
 */
#include "platform/Scene.h"

#include <functional>

namespace velmora {

Scene::Scene() : m_root(std::make_unique<Node>(NodeKind::Layout3D, QStringLiteral("Root")))
{
    m_root->m_scene = this;
    // The view has the form's colour behind everything and no outline.
    Stroke none;
    none.enabled = false;
    m_root->setStroke(none);
}

Scene::~Scene()
{
    m_doomed.clear();
    // Reset by hand so that the tree goes while the scene's other members still exist.
    m_root.reset();
}

void Scene::setViewSize(qreal width, qreal height)
{
    m_root->setSize(width, height);
    m_root->setPosition({width / 2, height / 2});
}

void Scene::nodeChanged(const Node* node)
{
    ++m_revision;
    m_changed.insert(node);
    if (onChanged)
        onChanged();
}

void Scene::nodeRemoved(Node* node)
{
    // Listeners hold raw pointers into the subtree, so tell them about every node in it.
    std::function<void(Node*)> visit = [&](Node* n) {
        m_changed.erase(n);
        // Listeners must not add or remove listeners from here, as that would upset the loops.
        for (const auto& listener : nodeRemovedListeners)
            listener(n);
        for (const auto& [handle, listener] : m_keyedListeners)
            listener(n);
        for (const auto& child : n->children())
            visit(child.get());
    };
    visit(node);
}

std::unordered_set<const Node*> Scene::takeChangedNodes()
{
    return std::exchange(m_changed, {});
}

int Scene::addNodeRemovedListener(std::function<void(Node*)> listener)
{
    // Handles start at 1, leaving 0 free to mean none.
    m_keyedListeners.emplace_back(++m_nextListenerHandle, std::move(listener));
    return m_nextListenerHandle;
}

void Scene::removeNodeRemovedListener(int handle)
{
    std::erase_if(m_keyedListeners, [handle](const auto& entry) { return entry.first == handle; });
}

void Scene::deferDelete(Node* node)
{
    // The root has no parent and so cannot be deleted this way.
    if (!node || !node->parent())
        return;
    if (auto owned = node->parent()->takeChild(node))
        m_doomed.push_back(std::move(owned));
}

void Scene::flushDeleted() { m_doomed.clear(); }

} // namespace velmora
