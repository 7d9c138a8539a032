#include "keep/SurpriseOutfit.h"

#include "dressup/OutfitRules.h"
#include "game/Devices.h"
#include "game/GameState.h"

#include <QColor>

namespace velmora {

namespace {

constexpr int Percent = 100;
constexpr int AccessoryWornPercent = 50;
constexpr int ColourOnPercent = 30;
// Colours bright enough to read as a choice on hair and irises: any hue, fairly saturated and light.
constexpr int HueCount = 360;
constexpr int LeastSaturation = 150;
constexpr int LeastValue = 160;
constexpr int FullChannel = 256;
// Rolls that may come out as the outfit worn before one is forced to differ.
constexpr int MostRolls = 16;

constexpr ItemCategory Accessories[] { icMask, icMakeup, icEarrings, icNecklace, icHat };

bool Chance(RandomSource& random, int percent)
{
    return random.below(Percent) < percent;
}

int AnyItemOf(const GameState& state, ItemCategory category, RandomSource& random)
{
    const CategoryEntry& entry = state.ItemCatalogue[category];
    return entry.First + 1 + random.below(entry.Count);
}

QRgb AnyColour(RandomSource& random)
{
    const int saturation = LeastSaturation + random.below(FullChannel - LeastSaturation);
    const int value = LeastValue + random.below(FullChannel - LeastValue);
    return QColor::fromHsv(random.below(HueCount), saturation, value).rgba();
}

Outfit Roll(const Outfit& worn, const GameState& state, RandomSource& random, bool cameraMode)
{
    Outfit next = WithDress(worn, AnyItemOf(state, icDress, random));
    const bool costume = OutfitWearsCostume(next, state);
    int hairstyle = AnyItemOf(state, icHairstyle, random);
    const bool special = TypeCodeOf(state.CardTypeTable, hairstyle) == catalogue::CodeSpecialHairstyle;
    if (special && !costume) {
        next = WithSpecialHairstyle(next, hairstyle, state);
    } else {
        // The costume covers the hair: the special hairstyle, whose dress would have to go over it, gives way to
        // its neighbour.
        next.Hairstyle = special ? hairstyle + 1 : hairstyle;
    }
    for (const ItemCategory category : Accessories)
        next.*OutfitItemOf(category) = Chance(random, AccessoryWornPercent) ? AnyItemOf(state, category, random) : -1;
    next.Hair.On = !costume && Chance(random, ColourOnPercent);
    if (next.Hair.On)
        next.Hair.Colour = AnyColour(random);
    if (!cameraMode) {
        next.Eyes.On = Chance(random, ColourOnPercent);
        if (next.Eyes.On)
            next.Eyes.Colour = AnyColour(random);
    }
    return next;
}

} // namespace

Outfit SurpriseOutfit(const Outfit& worn, const GameState& state, RandomSource& random, bool cameraMode)
{
    Outfit next = Roll(worn, state, random, cameraMode);
    for (int roll = 1; roll < MostRolls && next == worn; ++roll)
        next = Roll(worn, state, random, cameraMode);
    // A source that keeps giving the same numbers still makes a surprise: the mask comes or goes.
    if (next == worn)
        next.Mask = next.Mask == -1 ? state.ItemCatalogue[icMask].First + 1 : -1;
    return next;
}

} // namespace velmora
