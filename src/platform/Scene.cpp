#include "platform/Scene.h"

#include <functional>

namespace velmora {

Scene::Scene() : m_root(std::make_unique<Node>(NodeKind::Layout3D, QStringLiteral("Root")))
{
    m_root->m_scene = this;
}

Scene::~Scene()
{
    m_doomed.clear();
    m_root.reset();
}

void Scene::setViewSize(qreal width, qreal height)
{
    m_root->setSize(width, height);
    m_root->setPosition({width / 2, height / 2});
}

void Scene::nodeChanged()
{
    ++m_revision;
    if (onChanged)
        onChanged();
}

void Scene::nodeRemoved(Node* node)
{
    // Listeners hold raw pointers into the subtree, so tell them about every node in it.
    std::function<void(Node*)> visit = [&](Node* n) {
        for (const auto& listener : nodeRemovedListeners)
            listener(n);
        for (const auto& child : n->children())
            visit(child.get());
    };
    visit(node);
}

void Scene::deferDelete(Node* node)
{
    if (!node || !node->parent())
        return;
    if (auto owned = node->parent()->takeChild(node))
        m_doomed.push_back(std::move(owned));
}

void Scene::flushDeleted() { m_doomed.clear(); }

} // namespace velmora
