/*
 * Gives the items of all categories one continuous numbering and answers questions about it from a
 * fixed table of traits. MakeItemCatalogue sets the counts, and BuildCardTypeTable needs them to
 * work out where each category starts and to fill the type codes. The lookups by item number and
 * the repair of selections rely on those results, so they come after both.
 */
#include "game/ItemCatalogue.h"

#include <algorithm>

namespace velmora {

namespace {

// The counts fix the global numbers: hairstyles 1-40, masks 41-56, make-ups 57-72, earrings 73-96,
// necklaces 97-112, dresses 113-136, hats 137-144. Changing one count shifts every later category.
struct CategoryTraits {
    int count;
    int code;
    const char* stem;
};

// Indexed by ItemCategory.
constexpr std::array<CategoryTraits, ItemCategoryCount> Traits{{
    {40, catalogue::CodeHairstyle, "hair_0"},
    {16, catalogue::CodeMask, "mask_0"},
    {16, catalogue::CodeMakeup, "makeup_0"},
    {24, catalogue::CodeEarrings, "earrings_0"},
    {16, catalogue::CodeNecklace, "necklace_0"},
    {24, catalogue::CodeDress, "dress_0"},
    {8, catalogue::CodeHat, "hat_0"},
}};

const CategoryTraits& traitsOf(ItemCategory category)
{
    return Traits[static_cast<std::size_t>(category)];
}

// The lowest item number carrying `code`, or nothing.
std::optional<int> lowestItemWithCode(const CardTypeTable& table, int code)
{
    // Starts at 1 because entry 0 holds 0, the same value as the hairstyle code, though it belongs
    // to no item.
    for (std::size_t n = 1; n < table.size(); ++n) {
        if (table[n] == code)
            return static_cast<int>(n);
    }
    return std::nullopt;
}

void repairOptional(const CardTypeTable& table, int& selection, int code)
{
    // The test for -1 must stand on its own: TypeCodeOf gives -1 for it, which matches no
    // category, so an empty selection would otherwise be filled with an item.
    if (selection == -1 || TypeCodeOf(table, selection) == code)
        return;
    if (const auto item = lowestItemWithCode(table, code))
        selection = *item;
}

} // namespace

int CategoryItemCount(ItemCategory category)
{
    return traitsOf(category).count;
}

int CategoryTypeCode(ItemCategory category)
{
    return traitsOf(category).code;
}

QString CategoryPictureStem(ItemCategory category)
{
    return QString::fromLatin1(traitsOf(category).stem);
}

std::optional<ItemCategory> CategoryOfTypeCode(int code)
{
    // The special code has no row in the traits, so the loop below would not find it.
    if (code == catalogue::CodeSpecialHairstyle)
        return icHairstyle;
    for (ItemCategory category : AllItemCategories) {
        if (traitsOf(category).code == code)
            return category;
    }
    return std::nullopt;
}

ItemCatalogue MakeItemCatalogue()
{
    ItemCatalogue catalogue;
    for (ItemCategory category : AllItemCategories)
        catalogue[category].Count = traitsOf(category).count;
    return catalogue;
}

int CatalogueItemCount(const ItemCatalogue& catalogue)
{
    int sum = 0;
    for (const CategoryEntry& entry : catalogue.Entries)
        sum += entry.Count;
    return sum;
}

int PageCountFor(int itemCount, int cardsPerPage)
{
    if (cardsPerPage <= 0 || itemCount <= 0)
        return 0;
    // Adding cardsPerPage - 1 rounds up: 17 items of 8 per page give 24 / 8 = 3 pages, 16 give 23
    // / 8 = 2.
    return (itemCount + cardsPerPage - 1) / cardsPerPage;
}

void BuildCardTypeTable(ItemCatalogue& catalogue, CardTypeTable& table, int cardTableSize)
{
    // Filling with 0 already gives ordinary hairstyles their code, so only the special one is
    // written separately. A negative size leaves just entry 0.
    table.assign(static_cast<std::size_t>(std::max(cardTableSize, 0)) + 1, 0);
    // Items beyond the end of a short table are dropped, while the First values are still set in
    // full.
    const auto set = [&table](int item, int code) {
        if (item >= 0 && static_cast<std::size_t>(item) < table.size())
            table[static_cast<std::size_t>(item)] = code;
    };
    set(catalogue::SpecialHairstyle, catalogue::CodeSpecialHairstyle);

    // Hairstyles keep code 0; each later category starts where the one before it ends.
    catalogue[icHairstyle].First = 0;
    for (std::size_t i = 1; i < AllItemCategories.size(); ++i) {
        const CategoryEntry& before = catalogue[AllItemCategories[i - 1]];
        CategoryEntry& entry = catalogue[AllItemCategories[i]];
        entry.First = before.First + before.Count;
        for (int n = 1; n <= entry.Count; ++n)
            set(entry.First + n, traitsOf(AllItemCategories[i]).code);
    }
}

std::optional<ItemCategory> CategoryOfItem(const ItemCatalogue& catalogue, int item)
{
    for (ItemCategory category : AllItemCategories) {
        const CategoryEntry& entry = catalogue[category];
        // First itself is the last item of the category before: 40 is a hairstyle and 41 the first
        // mask. Item 0 falls in no category.
        if (item > entry.First && item <= entry.First + entry.Count)
            return category;
    }
    return std::nullopt;
}

int TypeCodeOf(const CardTypeTable& table, int item)
{
    if (item < 0 || static_cast<std::size_t>(item) >= table.size())
        return -1;
    return table[static_cast<std::size_t>(item)];
}

int CategoryNumberOrFirst(const ItemCatalogue& catalogue, ItemCategory category, int item)
{
    // For masks, whose First is 40, item 45 gives 5, while item 30 gives -10 and so falls back to
    // 1.
    const int number = item - catalogue[category].First;
    return number >= 1 && number <= CategoryItemCount(category) ? number : 1;
}

int FirstItemOfPage(int page, int cardsPerPage)
{
    return (page - 1) * cardsPerPage + 1;
}

QString ItemPictureName(const QString& stem, int number, const QString& suffix)
{
    const QString digits = number > 9 ? QString::number(number) : QLatin1String("0") + QString::number(number);
    return stem + digits + suffix;
}

bool MakeupPaintsLips(int makeupNumber)
{
    const auto& lips = catalogue::LipPaintingMakeups;
    return std::find(lips.begin(), lips.end(), makeupNumber) != lips.end();
}

void RepairSelections(const CardTypeTable& table, RepairableSelections selections)
{
    // Unlike the other selections, the hairstyle may not stay at -1: its code is then -1 too,
    // which sends it to the lowest ordinary hairstyle, item 1. The special hairstyle's code is
    // accepted here as well, so item 22 is kept.
    const int hairCode = TypeCodeOf(table, selections.Hairstyle);
    if (hairCode != catalogue::CodeHairstyle && hairCode != catalogue::CodeSpecialHairstyle) {
        if (const auto item = lowestItemWithCode(table, catalogue::CodeHairstyle))
            selections.Hairstyle = *item;
    }
    repairOptional(table, selections.SpecialHairstyle, catalogue::CodeSpecialHairstyle);
    repairOptional(table, selections.Mask, catalogue::CodeMask);
    repairOptional(table, selections.Makeup, catalogue::CodeMakeup);
    repairOptional(table, selections.Earrings, catalogue::CodeEarrings);
    repairOptional(table, selections.Necklace, catalogue::CodeNecklace);
}

} // namespace velmora
