#pragma once

namespace velmora {

class GameContext;
class ItemCards;

// How the player answered an overlay.
enum class OverlayAnswer { Yes, No };

// The common way back from any overlay to play: every overlay control goes away, the tools icon comes back with the
// tool panel as it was (or the cards fly out of the tools icon when the panel is closed), the lips take taps again
// where they show, and the click sounds. OverlayState is the caller's to set.
void LeaveOverlay(const GameContext& context, const ItemCards& cards, OverlayAnswer answer);

} // namespace velmora
