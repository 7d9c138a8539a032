#pragma once

namespace velmora {

class Node;
struct Controls;

// Every rectangle directly on the tool layer takes presses when `value` is true, none does when it is false; `keep`
// (may be null) takes them either way. A press switches the others off, a release back on. The warning callout is
// no control: it never takes presses, so a message never swallows a tap meant for an icon under it.
void SetToolLayerHitTest(const Controls& ui, const Node* keep, bool value);

} // namespace velmora
