#pragma once

#include <cstddef>

namespace velmora {

class GameContext;
struct GameState;

// Keeps (x, y, z) as the home of the card at child index `index`; the home arrays grow if the row is longer.
void StoreCardHome(GameState& state, std::size_t index, double x, double y, double z);

// Sizes every card (every child of HairStylesLayout3D, in child order) from the view height, clamped to the largest
// card, and rests them in one row centred as if it held a card more than a page; their homes go to CardHomeX/Y/Z.
void PlaceCardRow(const GameContext& context);

} // namespace velmora
