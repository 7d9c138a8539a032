#include "layout/ToolLayerInput.h"

#include "game/Controls.h"
#include "platform/Nodes.h"

namespace velmora {

void SetToolLayerHitTest(const Controls& ui, const Node* keep, bool value)
{
    // The warning callout, the layer's one callout rectangle, keeps the hit testing it was made with (none).
    for (const auto& child : ui.ToolsLayer3D->children())
        if (child->kind() == NodeKind::Rectangle)
            child->setHitTest(child.get() == keep ? true : value);
}

} // namespace velmora
