/*
 * Switches hit testing for the tool layer's direct rectangles and callouts, with `keep` left on.
 */
#include "game/ToolLayerInput.h"

#include "game/Controls.h"
#include "platform/Nodes.h"

namespace velmora {

void SetToolLayerHitTest(const Controls& ui, const Node* keep, bool value)
{
    for (const auto& child : ui.ToolsLayer3D->children()) {
        const NodeKind kind = child->kind();
        // Children of other kinds stay as they are, even `keep` itself.
        if (kind == NodeKind::Rectangle || kind == NodeKind::CalloutRectangle)
            child->setHitTest(child.get() == keep ? true : value);
    }
}

} // namespace velmora
