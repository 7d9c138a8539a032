#pragma once

namespace velmora {

class GameContext;

// Sizes every card (every child of HairStylesLayout3D, in child order) from the view height, clamped to the largest
// card, and rests them in one row centred as if it held a card more than a page; their homes go to CardHomeX/Y/Z.
void PlaceCardRow(const GameContext& context);

} // namespace velmora
