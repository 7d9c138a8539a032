#pragma once

namespace velmora {

class GameContext;
class Node;

// The corner's plane covers the view; every page and the ring are placed from the view's size, so a resize puts them
// right by running these again.
void PlaceGrownUpLayer(const GameContext& context);
// Shows the plane while anything of the corner is up, and hides it otherwise, so it never stands in the pointer's way.
void ShowGrownUpLayerWhenUsed(const GameContext& context);
// The gate's veil over the view and its card in the middle: the lock on top, the question, the four answers.
void PlaceGate(const GameContext& context);
// The corner's page: the title, a row for each switch and each row of choices, the done icon at the bottom.
void PlaceCorner(const GameContext& context);
// The time-to-rest screen: the sleeping doll, the clock and the words.
void PlaceRest(const GameContext& context);
// The ring around `door` as it stands on screen now, large enough to show around a pressed, grown icon.
void PlaceRing(const GameContext& context, const Node& door);
// The about icon on the about page: a small door at the about picture's top right corner.
void PlaceAboutDoor(const GameContext& context);

} // namespace velmora
