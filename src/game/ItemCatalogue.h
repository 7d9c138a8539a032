#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace velmora {

// The seven kinds of item, in the order of their item numbers.
enum ItemCategory : int { icHairstyle, icMask, icMakeup, icEarrings, icNecklace, icDress, icHat };

inline constexpr int ItemCategoryCount = 7;

// Every category in item-number order, for loops over the whole catalogue.
inline constexpr std::array<ItemCategory, ItemCategoryCount> AllItemCategories{
    icHairstyle, icMask, icMakeup, icEarrings, icNecklace, icDress, icHat};

// Where a category sits in the global numbering: its items are First + 1 ... First + Count.
struct CategoryEntry {
    int First = 0;
    int Count = 0;
};

// One entry per category, indexed by ItemCategory.
struct ItemCatalogue {
    std::array<CategoryEntry, ItemCategoryCount> Entries{};

    CategoryEntry& operator[](ItemCategory category) { return Entries[static_cast<std::size_t>(category)]; }
    const CategoryEntry& operator[](ItemCategory category) const
    {
        return Entries[static_cast<std::size_t>(category)];
    }
};

// Item number -> type code; entry 0 belongs to no item.
using CardTypeTable = std::vector<int>;

namespace catalogue {

// Type codes of the card type table. They do not follow the category order: hats 12, dresses 14.
inline constexpr int CodeHairstyle = 0;
inline constexpr int CodeSpecialHairstyle = 2;
inline constexpr int CodeMask = 4;
inline constexpr int CodeMakeup = 6;
inline constexpr int CodeEarrings = 8;
inline constexpr int CodeNecklace = 10;
inline constexpr int CodeHat = 12;
inline constexpr int CodeDress = 14;

inline constexpr int CardsPerPage = 8;
inline constexpr int StartPage = 2;          // hairstyles 9-16, which hold the default hairstyle
inline constexpr int DefaultHairstyle = 15;  // category number
inline constexpr int DefaultDress = 2;       // category number
inline constexpr int SpecialHairstyle = 22;  // hairstyle with a dress picture of its own
inline constexpr int CostumeDress = 24;      // dress that covers hair, ears, neck and mouth

// Make-ups that bring their own painted lips, so the doll's lips layer hides under them.
inline constexpr std::array<int, 11> LipPaintingMakeups{2, 4, 7, 8, 9, 10, 12, 13, 14, 15, 16};

inline constexpr char SuffixBig[] = "_big";
inline constexpr char SuffixSmall[] = "_small";
inline constexpr char SuffixBigBlack[] = "_big_black";

} // namespace catalogue

// Number of items the category holds (hairstyles 40, masks 16, ...).
int CategoryItemCount(ItemCategory category);

// Card type code shared by the category's items (the special hairstyle aside).
int CategoryTypeCode(ItemCategory category);

// Picture name stem of the category, e.g. "hair_0".
QString CategoryPictureStem(ItemCategory category);

// The category whose items carry `code` (0 and 2 both mean hairstyle); nothing for an unknown code.
std::optional<ItemCategory> CategoryOfTypeCode(int code);

// The catalogue with every Count set and every First still 0; BuildCardTypeTable fills the First values.
ItemCatalogue MakeItemCatalogue();

// Sum of the counts (144).
int CatalogueItemCount(const ItemCatalogue& catalogue);

// Pages needed for `itemCount` items, rounded up (18 for 144 items of 8 per page).
int PageCountFor(int itemCount, int cardsPerPage);

// Sets every First and fills `table` (resized to cardTableSize + 1) with the type code of each item number.
void BuildCardTypeTable(ItemCatalogue& catalogue, CardTypeTable& table, int cardTableSize);

// The category holding item number `item`, or nothing when no category does.
std::optional<ItemCategory> CategoryOfItem(const ItemCatalogue& catalogue, int item);

// Type code of `item`, or -1 when the table has no entry for it.
int TypeCodeOf(const CardTypeTable& table, int item);

// The category number of item `item` of `category`; an item outside the category (from a damaged settings file,
// say) gives the category's first item, 1.
int CategoryNumberOrFirst(const ItemCatalogue& catalogue, ItemCategory category, int item);

// First item number shown on 1-based page `page`.
int FirstItemOfPage(int page, int cardsPerPage);

// stem + number (a "0" in front below 10) + suffix; the stems end in "0", so hairstyle 7 gives hair_007_big.
QString ItemPictureName(const QString& stem, int number, const QString& suffix);

// True when make-up `makeupNumber` (category number) paints the lips itself.
bool MakeupPaintsLips(int makeupNumber);

// The worn selections that RepairSelections may change (item numbers, -1 for none).
struct RepairableSelections {
    int& Hairstyle;
    int& SpecialHairstyle;
    int& Mask;
    int& Makeup;
    int& Earrings;
    int& Necklace;
};

// Brings selections whose type code disagrees with their category back to the lowest item of the right code.
void RepairSelections(const CardTypeTable& table, RepairableSelections selections);

} // namespace velmora
