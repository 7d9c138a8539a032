/*
 * Fills the catalogue fields of the game state in two steps, the second splitting the first one's
 * item count into pages.
 */
#include "dressup/CatalogueSetUp.h"

#include "game/GameState.h"

namespace velmora {

void SetItemCounts(GameState& state)
{
    state.ItemCatalogue = MakeItemCatalogue();
    state.ItemCount = CatalogueItemCount(state.ItemCatalogue);
    state.CardsPerPage = catalogue::CardsPerPage;
    state.SelectedHairstyle = catalogue::DefaultHairstyle;
    state.SelectedDress = catalogue::DefaultDress;
}

void BuildCardTables(GameState& state)
{
    state.PageCount = PageCountFor(state.ItemCount, state.CardsPerPage);
    state.CurrentPage = catalogue::StartPage;
    // Sized by whole pages, not by items: 3 pages of 8 cards make 24 slots.
    state.CardTableSize = state.PageCount * state.CardsPerPage;
    BuildCardTypeTable(state.ItemCatalogue, state.CardTypeTable, state.CardTableSize);
}

} // namespace velmora
