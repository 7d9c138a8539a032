/*
 * Rolls surprise outfits from fixed seeds and checks each against the rules, then checks how often
 * each part turned up over the whole run. Every roll starts from the outfit the last one gave, so
 * the rules are tried from many different outfits and not just from the first. The seeds make a
 * failure repeatable, and the roll number in most messages tells where it happened.
 */
#include "dressup/CatalogueSetUp.h"
#include "dressup/OutfitRules.h"
#include "game/GameState.h"
#include "keep/SeededRandom.h"
#include "keep/SurpriseOutfit.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <array>

namespace velmora {
namespace {

// A thousand surprises in a row from a fixed seed, each rolled for the one before it: the rules of the costume and
// the special hairstyle hold every time, none repeats the outfit just worn, and "about half the time" and
// "sometimes" come out so.
TEST(SurpriseOutfit, AThousandRollsKeepTheRulesAndNeverRepeat)
{
    ManualClock clock;
    GameState state(clock);
    SetItemCounts(state);
    BuildCardTables(state);
    const auto itemOf = [&state](ItemCategory category, int number) {
        return state.ItemCatalogue[category].First + number;
    };
    // Items of a category are numbered from First + 1 to First + Count, so First itself lies
    // outside. With First 20 and Count 5, items 21 to 25 belong.
    const auto within = [&state](ItemCategory category, int item) {
        const CategoryEntry& entry = state.ItemCatalogue[category];
        return item > entry.First && item <= entry.First + entry.Count;
    };
    SeededRandom random(20240611);
    Outfit worn;
    worn.Hairstyle = itemOf(icHairstyle, catalogue::DefaultHairstyle);
    worn.Dress = itemOf(icDress, catalogue::DefaultDress);

    constexpr int Rolls = 1000;
    constexpr std::array<ItemCategory, 5> accessories { icMask, icMakeup, icEarrings, icNecklace, icHat };
    std::array<int, accessories.size()> wornCount {};
    int costumes = 0;
    int specials = 0;
    int hairColoured = 0;
    int eyesColoured = 0;
    for (int roll = 0; roll < Rolls; ++roll) {
        const Outfit next = SurpriseOutfit(worn, state, random, false);
        ASSERT_NE(next, worn) << "roll " << roll;
        ASSERT_TRUE(within(icHairstyle, next.Hairstyle)) << "roll " << roll;
        ASSERT_TRUE(within(icDress, next.Dress)) << "roll " << roll;
        const bool special = next.Hairstyle == itemOf(icHairstyle, catalogue::SpecialHairstyle);
        // Holds in both directions: the special dress must come with the special hairstyle and
        // must be gone again when the next roll picks another.
        EXPECT_EQ(next.SpecialDressShown, special) << "the special hairstyle brings its own dress, roll " << roll;
        if (OutfitWearsCostume(next, state)) {
            ++costumes;
            EXPECT_FALSE(special) << "no special hairstyle under the costume, roll " << roll;
            EXPECT_FALSE(next.Hair.On) << "the costume hides the hair colour, roll " << roll;
        }
        for (std::size_t a = 0; a < accessories.size(); ++a) {
            // OutfitItemOf gives a pointer to the member that holds this category's item, which
            // lets one loop check all five accessories. An item of -1 means nothing is worn.
            const int item = next.*OutfitItemOf(accessories[a]);
            ASSERT_TRUE(item == -1 || within(accessories[a], item)) << "roll " << roll;
            wornCount[a] += item != -1;
        }
        specials += special;
        hairColoured += next.Hair.On;
        eyesColoured += next.Eyes.On;
        worn = next;
    }
    EXPECT_GT(costumes, 0);
    EXPECT_GT(specials, 0);
    for (const int count : wornCount) {
        // Between 401 and 599 of 1000 rolls may wear the accessory. An even chance strays about 16
        // from 500, so the range leaves ample room for "about half the time".
        EXPECT_GT(count, Rolls * 4 / 10);
        EXPECT_LT(count, Rolls * 6 / 10);
    }
    // "Sometimes" is taken as 101 to 499 rolls in 1000.
    EXPECT_GT(hairColoured, Rolls / 10);
    EXPECT_LT(hairColoured, Rolls / 2);
    EXPECT_GT(eyesColoured, Rolls / 10);
    EXPECT_LT(eyesColoured, Rolls / 2);
}

// In camera mode the eyes are the child's own: a surprise leaves their colour as it was.
TEST(SurpriseOutfit, CameraModeLeavesTheEyes)
{
    ManualClock clock;
    GameState state(clock);
    SetItemCounts(state);
    BuildCardTables(state);
    SeededRandom random(7);
    Outfit worn;
    worn.Hairstyle = state.ItemCatalogue[icHairstyle].First + 1;
    worn.Dress = state.ItemCatalogue[icDress].First + 1;
    worn.Eyes = { true, 0xff123456 };
    for (int roll = 0; roll < 100; ++roll) {
        // The result becomes the next outfit worn, so the eye colour has to survive a hundred
        // rolls in a row.
        worn = SurpriseOutfit(worn, state, random, true);
        ASSERT_EQ(worn.Eyes, (OutfitColour { true, 0xff123456 }));
    }
}

} // namespace
} // namespace velmora
