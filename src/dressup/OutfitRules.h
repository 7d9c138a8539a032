#pragma once

#include "game/ItemCatalogue.h"
#include "game/state/Outfit.h"

namespace velmora {

struct GameState;

// The outfit's field that holds the worn item of `category`.
int Outfit::*OutfitItemOf(ItemCategory category);

// `outfit` with hairstyle `item` put on: over the costume, which hides the hair, the dress worn before it comes back.
Outfit WithHairstyle(Outfit outfit, int item, const GameState& state);

// `outfit` with the special hairstyle `item` put on, and its own dress shown over the dress worn; the costume cannot
// take it (the outfit is returned unchanged then).
Outfit WithSpecialHairstyle(Outfit outfit, int item, const GameState& state);

// `outfit` with dress `item` on show; the real dress shown before it is the one the costume gives back.
Outfit WithDress(Outfit outfit, int item);

// True when `outfit` wears the costume dress, which covers hair, ears, neck and mouth.
bool OutfitWearsCostume(const Outfit& outfit, const GameState& state);

} // namespace velmora
