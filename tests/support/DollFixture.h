#pragma once

#include "dressup/DollLayers.h"
#include "support/LoadedFormFixture.h"

namespace velmora::testing {

// A laid-out form whose catalogue is built, so selections can be given as category numbers.
class DollFixture : public LoadedFormFixture {
protected:
    void SetUp() override
    {
        LoadedFormFixture::SetUp();
        GameState& s = state();
        s.ItemCatalogue = MakeItemCatalogue();
        s.ItemCount = CatalogueItemCount(s.ItemCatalogue);
        BuildCardTypeTable(s.ItemCatalogue, s.CardTypeTable, s.ItemCount);
        wear(icHairstyle, catalogue::DefaultHairstyle);
        wear(icDress, catalogue::DefaultDress);
    }

    // The item number of `number` of `category`.
    int item(ItemCategory category, int number) { return state().ItemCatalogue[category].First + number; }

    // Puts item `number` of `category` into its selection; -1 takes it off.
    void wear(ItemCategory category, int number)
    {
        const int selection = number < 0 ? -1 : item(category, number);
        GameState& s = state();
        switch (category) {
        case icHairstyle:
            s.SelectedHairstyle = selection;
            break;
        case icMask:
            s.SelectedMask = selection;
            break;
        case icMakeup:
            s.SelectedMakeup = selection;
            break;
        case icEarrings:
            s.SelectedEarrings = selection;
            break;
        case icNecklace:
            s.SelectedNecklace = selection;
            break;
        case icDress:
            s.SelectedDress = selection;
            break;
        case icHat:
            s.SelectedHat = selection;
            break;
        }
    }
};

} // namespace velmora::testing
