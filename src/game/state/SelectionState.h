#pragma once

#include "game/ItemCatalogue.h"

namespace velmora {

// ShownDress while the doll wears the special hairstyle's own dress, which is no dress of the cards.
inline constexpr int NoShownDress = -1;

// What the doll wears and how it is coloured, the catalogue it is chosen from and the page the cards show. Item
// numbers; -1 for none.
struct SelectionState {
    // Category numbers until the saved-settings load turns them into item numbers.
    int SelectedHairstyle = catalogue::DefaultHairstyle;
    int SelectedDress = catalogue::DefaultDress;
    // The special hairstyle once chosen (it keeps its own dress); -1 before.
    int SelectedSpecialHairstyle = -1;
    int SelectedMask = -1;
    int SelectedMakeup = -1;
    int SelectedEarrings = -1;
    int SelectedNecklace = -1;
    int SelectedHat = -1;
    // The dress card's item the doll shows (NoShownDress over the special hairstyle's dress), and the real dress
    // shown before it, which the costume gives back.
    int ShownDress = catalogue::DefaultDress;
    int DressBeforeShown = -1;
    // The hairstyle last chosen on this page; -1 after a page turn, so choosing it again reloads it.
    int ShownHairstyle = -1;
    int PreviousMask = -2;
    int PreviousMakeup = -2;
    int PreviousEarrings = -2;
    int PreviousNecklace = -2;
    int PreviousHat = -2;
    velmora::ItemCatalogue ItemCatalogue;
    int ItemCount = 0;
    int CardsPerPage = catalogue::CardsPerPage;
    int PageCount = 0;
    int CurrentPage = 0;
    int CardTableSize = 0;
    velmora::CardTypeTable CardTypeTable;
    // The last page turn went forward (the next-page arrow was tapped).
    bool FlipForward = false;
    bool ColouredEyesOn = false;
    bool ColouredHairOn = false;
    bool SkinColourOn = false;
};

} // namespace velmora
