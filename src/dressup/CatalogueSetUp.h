#pragma once

namespace velmora {

struct GameState;

// First step of form creation: the category counts, ItemCount and CardsPerPage, and the default hairstyle and dress
// as category numbers (the saved-settings load turns them into item numbers).
void SetItemCounts(GameState& state);

// Later in form creation: PageCount, the start page, CardTableSize, the First of every category and the card type
// table. Needs SetItemCounts first.
void BuildCardTables(GameState& state);

} // namespace velmora
