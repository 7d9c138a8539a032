#include "dressup/OutfitRules.h"

#include "game/GameState.h"

namespace velmora {

int Outfit::*OutfitItemOf(ItemCategory category)
{
    switch (category) {
    case icHairstyle:
        return &Outfit::Hairstyle;
    case icMask:
        return &Outfit::Mask;
    case icMakeup:
        return &Outfit::Makeup;
    case icEarrings:
        return &Outfit::Earrings;
    case icNecklace:
        return &Outfit::Necklace;
    case icDress:
        return &Outfit::Dress;
    case icHat:
        return &Outfit::Hat;
    }
    return &Outfit::Hairstyle;
}

bool OutfitWearsCostume(const Outfit& outfit, const GameState& state)
{
    return outfit.Dress - state.ItemCatalogue[icDress].First == catalogue::CostumeDress;
}

Outfit WithHairstyle(Outfit outfit, int item, const GameState& state)
{
    outfit.Hairstyle = item;
    if (OutfitWearsCostume(outfit, state)) {
        outfit.Dress = outfit.DressBeforeCostume;
        outfit.SpecialDressShown = false;
    }
    return outfit;
}

Outfit WithSpecialHairstyle(Outfit outfit, int item, const GameState& state)
{
    if (OutfitWearsCostume(outfit, state))
        return outfit;
    // The dress that goes under the special one is what the costume gives back later, as a dress choice makes it.
    if (!outfit.SpecialDressShown)
        outfit.DressBeforeCostume = outfit.Dress;
    outfit.Hairstyle = item;
    outfit.SpecialHairstyle = item;
    outfit.SpecialDressShown = true;
    return outfit;
}

Outfit WithDress(Outfit outfit, int item)
{
    // Over the special hairstyle's own dress no dress card was shown; the one before it stays remembered.
    if (!outfit.SpecialDressShown)
        outfit.DressBeforeCostume = outfit.Dress;
    outfit.Dress = item;
    outfit.SpecialDressShown = false;
    return outfit;
}

} // namespace velmora
