/*
 * Checks how the wardrobe is numbered: items count from 1 through seven categories in a row, eight
 * to a page, and a table turns an item number into a type code. BuiltCatalogue builds the
 * catalogue and the table, and the tests compare the lookups in both directions against rows
 * written out by hand. The last group feeds mixed-up selections to RepairSelections, which uses
 * that same table to decide whether an item is of the right kind.
 */
#include "game/ItemCatalogue.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The constructor's order matters, as each step takes the result of the one before: 144 items give
// 18 pages, and 18 * 8 is the highest item number the table must cover.
struct BuiltCatalogue {
    ItemCatalogue catalogue = MakeItemCatalogue();
    CardTypeTable table;
    int itemCount = 0;
    int pageCount = 0;

    BuiltCatalogue()
    {
        itemCount = CatalogueItemCount(catalogue);
        pageCount = PageCountFor(itemCount, catalogue::CardsPerPage);
        BuildCardTypeTable(catalogue, table, pageCount * catalogue::CardsPerPage);
    }
};

TEST(ItemCatalogue, NumbersAllItemsInCategoryOrder)
{
    const BuiltCatalogue built;
    EXPECT_EQ(built.itemCount, 144);
    EXPECT_EQ(built.pageCount, 18);
    // One more than 18 * 8 = 144, because items count from 1 and element 0 belongs to no item.
    ASSERT_EQ(built.table.size(), 145u);

    struct Expected {
        ItemCategory category;
        int first;
        int count;
    };
    // First is the number just before a category's first item, so mask 1 is item 40 + 1 = 41. Each
    // First is the previous First plus the previous Count, for example 72 + 24 = 96 for the
    // necklaces.
    const Expected expected[] = {{icHairstyle, 0, 40}, {icMask, 40, 16},     {icMakeup, 56, 16}, {icEarrings, 72, 24},
                                 {icNecklace, 96, 16}, {icDress, 112, 24}, {icHat, 136, 8}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.category);
        EXPECT_EQ(built.catalogue[e.category].First, e.first);
        EXPECT_EQ(built.catalogue[e.category].Count, e.count);
    }
}

// One row per item number the game relies on: its code, its category and category number, its page.
struct ItemRow {
    int item;
    int code;
    ItemCategory category;
    int categoryNumber;
    int page;
};

// Most rows sit on an edge: 8 and 9 on either side of a page, 40 and 41 on either side of a
// category. Item 22 is the hairstyle with a code of its own, 2 instead of 0. Codes do not rise
// with item numbers: hats come after dresses but have 12 against 14.
const ItemRow ItemRows[] = {
    {1, 0, icHairstyle, 1, 1},     {8, 0, icHairstyle, 8, 1},    {9, 0, icHairstyle, 9, 2},
    {15, 0, icHairstyle, 15, 2},   {21, 0, icHairstyle, 21, 3},  {22, 2, icHairstyle, 22, 3},
    {23, 0, icHairstyle, 23, 3},   {40, 0, icHairstyle, 40, 5},  {41, 4, icMask, 1, 6},
    {56, 4, icMask, 16, 7},        {57, 6, icMakeup, 1, 8},      {72, 6, icMakeup, 16, 9},
    {73, 8, icEarrings, 1, 10},    {96, 8, icEarrings, 24, 12},  {97, 10, icNecklace, 1, 13},
    {112, 10, icNecklace, 16, 14}, {113, 14, icDress, 1, 15},    {114, 14, icDress, 2, 15},
    {136, 14, icDress, 24, 17},    {137, 12, icHat, 1, 18},      {144, 12, icHat, 8, 18},
};

TEST(ItemCatalogue, TableGivesCodeCategoryAndPageOfEveryListedItem)
{
    const BuiltCatalogue built;
    // Element 0 holds the same code as an ordinary hairstyle, so the table cannot tell "no item"
    // from a hairstyle; CategoryOfItem does, by returning nothing for 0.
    EXPECT_EQ(built.table[0], 0);
    for (const ItemRow& row : ItemRows) {
        SCOPED_TRACE(row.item);
        EXPECT_EQ(TypeCodeOf(built.table, row.item), row.code);
        const auto category = CategoryOfItem(built.catalogue, row.item);
        ASSERT_TRUE(category.has_value());
        EXPECT_EQ(*category, row.category);
        EXPECT_EQ(row.item - built.catalogue[row.category].First, row.categoryNumber);
        // Page 7 starts at 6 * 8 + 1 = 49 and runs to 56, so item 56 is its last and 57 opens page
        // 8.
        const int first = FirstItemOfPage(row.page, catalogue::CardsPerPage);
        EXPECT_GE(row.item, first);
        EXPECT_LT(row.item, first + catalogue::CardsPerPage);
        // The way back from a code is not one to one: 0 and 2 both lead to the hairstyles.
        EXPECT_EQ(CategoryOfTypeCode(row.code), row.category);
    }
    EXPECT_FALSE(CategoryOfItem(built.catalogue, 0).has_value());
    EXPECT_FALSE(CategoryOfItem(built.catalogue, 145).has_value());
    EXPECT_EQ(TypeCodeOf(built.table, 145), -1);
}

TEST(ItemCatalogue, EveryPageHoldsOneCategoryOnly)
{
    const BuiltCatalogue built;
    // This holds because the category counts are multiples of eight. A category of 20 would end in
    // the middle of a page and shift those after it.
    for (int page = 1; page <= built.pageCount; ++page) {
        const int first = FirstItemOfPage(page, catalogue::CardsPerPage);
        const auto category = CategoryOfItem(built.catalogue, first);
        ASSERT_TRUE(category.has_value());
        for (int item = first; item < first + catalogue::CardsPerPage; ++item)
            EXPECT_EQ(CategoryOfItem(built.catalogue, item), category) << "page " << page << " item " << item;
    }
}

TEST(ItemCatalogue, PictureNamesHaveThreeDigitsBelowOneHundred)
{
    struct NameRow {
        ItemCategory category;
        int number;
        const char* suffix;
        const char* expected;
    };
    const NameRow rows[] = {
        {icHairstyle, 7, catalogue::SuffixBig, "hair_007_big"},
        {icHairstyle, 9, catalogue::SuffixSmall, "hair_009_small"},
        {icHairstyle, 10, catalogue::SuffixSmall, "hair_010_small"},
        {icHairstyle, 40, catalogue::SuffixBigBlack, "hair_040_big_black"},
        {icMask, 1, catalogue::SuffixSmall, "mask_001_small"},
        {icMakeup, 16, catalogue::SuffixBig, "makeup_016_big"},
        {icEarrings, 24, catalogue::SuffixBig, "earrings_024_big"},
        {icNecklace, 3, catalogue::SuffixBig, "necklace_003_big"},
        {icDress, 15, catalogue::SuffixSmall, "dress_015_small"},
        {icHat, 8, catalogue::SuffixBig, "hat_008_big"},
    };
    // The number counts within the category, not through all items: dress 15 is item 112 + 15 =
    // 127, yet its picture is dress_015_small.
    for (const NameRow& row : rows)
        EXPECT_EQ(ItemPictureName(CategoryPictureStem(row.category), row.number, row.suffix), row.expected);
}

TEST(ItemCatalogue, OnlyTheListedMakeupsPaintLips)
{
    int painting = 0;
    for (int n = 1; n <= CategoryItemCount(icMakeup); ++n)
        painting += MakeupPaintsLips(n) ? 1 : 0;
    EXPECT_EQ(painting, 11);
    EXPECT_TRUE(MakeupPaintsLips(2));
    EXPECT_TRUE(MakeupPaintsLips(16));
    EXPECT_FALSE(MakeupPaintsLips(3));
    // A selection of -1 less the make-ups' First of 56 gives -57, so numbers below 1 must answer
    // false too.
    EXPECT_FALSE(MakeupPaintsLips(-57));
}

// Six selections as they go in, then the same six as they must come out; -1 stands for nothing
// worn.
struct RepairCase {
    const char* name;
    int hairstyle, special, mask, makeup, earrings, necklace;
    int wantHairstyle, wantSpecial, wantMask, wantMakeup, wantEarrings, wantNecklace;
};

class RepairSelectionsTest : public ::testing::TestWithParam<RepairCase> {};

TEST_P(RepairSelectionsTest, MovesWrongKindsToTheLowestItemOfTheirCode)
{
    const BuiltCatalogue built;
    // A copy, because RepairSelections changes the passed fields in place and the parameter itself
    // is const.
    RepairCase c = GetParam();
    RepairSelections(built.table, {c.hairstyle, c.special, c.mask, c.makeup, c.earrings, c.necklace});
    EXPECT_EQ(c.hairstyle, c.wantHairstyle);
    EXPECT_EQ(c.special, c.wantSpecial);
    EXPECT_EQ(c.mask, c.wantMask);
    EXPECT_EQ(c.makeup, c.wantMakeup);
    EXPECT_EQ(c.earrings, c.wantEarrings);
    EXPECT_EQ(c.necklace, c.wantNecklace);
}

// In the fourth case 5 is an ordinary hairstyle in the special field and becomes 22, while 60 and
// 41, a make-up and a mask in each other's fields, become 41 and 57. The hairstyle field also
// accepts 22, although its code differs. In the mask, make-up, earrings, necklace and special
// fields -1 is left alone, but another number outside the table, such as -7, is repaired.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepairSelectionsTest,
    ::testing::Values(RepairCase{"AllAgree", 15, 22, 41, 60, 80, 100, 15, 22, 41, 60, 80, 100},
                      RepairCase{"NoneWornStaysNone", 22, -1, -1, -1, -1, -1, 22, -1, -1, -1, -1, -1},
                      RepairCase{"HairstyleOnADressGoesToFirstHairstyle", 120, -1, -1, -1, -1, -1, 1, -1, -1, -1, -1,
                                 -1},
                      RepairCase{"WrongKindsMoveToTheirCategoryStart", 15, 5, 60, 41, 100, 80, 15, 22, 41, 57, 73, 97},
                      RepairCase{"OutOfRangeIsRepairedToo", 999, -1, 500, -7, -1, -1, 1, -1, 41, 57, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
