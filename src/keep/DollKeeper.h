#pragma once

#include "platform/GameHost.h"

namespace velmora {

class GameContext;
class ItemCards;
class OutfitDresser;
struct KeepControls;

// Undo, redo and the surprise dice: every change the child makes to the doll is kept as a step of the run's history;
// the arrow icons and the desktop's keys go back and forward through it, and the die dresses the doll in a surprise
// in one step. Each step goes on through the one dresser, so it blurs and kisses as the choice it takes back did.
// Holds nothing across events but its references; the history lives in the GameState.
class DollKeeper {
public:
    DollKeeper(
        const GameContext& context, const KeepControls& keep, const OutfitDresser& dresser, const ItemCards& cards)
        : m_context(context)
        , m_keep(keep)
        , m_dresser(dresser)
        , m_cards(cards)
    {
    }

    // Registers the three icons' clicks with the press protocol and binds the two timers.
    void Bind() const;
    // Sizes and places the icons for the view; run after every layout.
    void PlaceIcons() const;

    // The child changed the doll (or the start tap dressed her): what she wears now becomes a step of the history
    // when it differs from the last one; the first call starts the history.
    void DollChanged() const;
    // Ctrl+Z goes back a step, Ctrl+Shift+Z and Ctrl+Y forward; true for those keys, which nothing else hears.
    bool KeyDown(GameKey key) const;

    // Goes back a step, or forward again; false when there is none or the doll cannot change now.
    bool Undo() const;
    bool Redo() const;
    // The die starts rolling with its rattle; the surprise goes on when it stops.
    bool RollDice() const;
    // One turn of the die; the last puts a surprise outfit on, as one step of the history.
    void DiceRollTimerTimer() const;
    // Shows the icons in play only, dimmed and deaf when there is no step their way.
    void KeepIconsTimerTimer() const;

private:
    // True when the doll may change now: in play with the gallery closed, with no page turn, hairstyle blur, flight or roll going on.
    bool DollMayChange() const;

    const GameContext& m_context;
    const KeepControls& m_keep;
    const OutfitDresser& m_dresser;
    const ItemCards& m_cards;
};

} // namespace velmora
