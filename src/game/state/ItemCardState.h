#pragma once

#include "game/ItemCatalogue.h"

#include <array>

namespace velmora {

// Cards on screen: the two arrows and the item cards of one page.
inline constexpr int CardCount = catalogue::CardsPerPage + 2;

// What a card slot shows before it was ever given a picture.
inline constexpr int CardSlotNeverShown = -2;
// The value a card slot holds while it shows the doll picture (a worn item).
inline constexpr int CardSlotDoll = -1;

// The card row's share of the GameState: which picture every card shows, the page flip and the card flights.
// The cards' home places and flip states are per item and live with the start-up load's arrays.
struct ItemCardState {
    ItemCardState() { CardSlotShown.fill(CardSlotNeverShown); }

    bool CardsCreated = false;
    // Per child index: the item number shown, the child index itself for the arrows, CardSlotDoll for the doll.
    std::array<int, CardCount> CardSlotShown {};

    // The page flip: the angle every card's turn is measured from, the card whose end ends the flip, and the ticks
    // counted since it ended.
    double FlipAngle = 0;
    int FlipLastCard = 0;
    int FlipFinishTicks = 0;

    // The card flights into and out of the tools icon.
    bool CardsVisibleAfterFly = true;
    int FlyFinished = 0;

    // The axis a card drag moves the row along: 1 across, 2 up and down, 0 none yet.
    int DragAxis = 0;
    // The card under the last accepted press (-1 once the pointer left it) and the item it stands for.
    int PressedCardTag = 1;
    int ChosenItem = -1;
    // Where the press or the last drag step was, in the pressed picture's own coordinates (shared with the icons).
    float PressX = 0;
    float PressY = 0;
};

} // namespace velmora
