/*
 * Strips the container base of its surface and hit testing.
 */
#include "platform/Containers.h"

namespace velmora {

ContainerNode::ContainerNode(NodeKind kind, QString name)
    : Node(kind, std::move(name))
{
    removeSurface();
    setHitTest(false);
}

} // namespace velmora
