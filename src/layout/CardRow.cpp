/*
 * Rests the cards in one row and records where each one belongs. The card size comes first, then
 * the gap and step, then the row's left edge, as the later values build on the earlier ones. The
 * homes are written in the same pass that moves the cards, so the two agree.
 */
#include "layout/CardRow.h"

#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "platform/Nodes.h"

#include <cstddef>
#include <vector>

namespace velmora {

namespace {

constexpr double CardGapFraction = 0.1; // of the card width

// Keeps a card's home; the arrays are as long as the catalogue, a longer row only grows them.
void StoreHome(std::vector<double>& homes, std::size_t index, double value)
{
    if (homes.size() <= index)
        homes.resize(index + 1);
    homes[index] = value;
}

} // namespace

void StoreCardHome(GameState& state, std::size_t index, double x, double y, double z)
{
    StoreHome(state.CardHomeX, index, x);
    StoreHome(state.CardHomeY, index, y);
    StoreHome(state.CardHomeZ, index, z);
}

void PlaceCardRow(const GameContext& context)
{
    GameState& state = context.state;
    Node& row = *context.controls.HairStylesLayout3D;

    state.CardHeight = state.ViewHeight * layout::CardHeightFraction;
    state.CardWidth = state.CardHeight * state.CardAspect;
    // The cap swaps both dimensions, so it must come before the gap and step that build on the
    // width.
    if (state.CardHeight > state.CardMaxHeight) {
        state.CardHeight = state.CardMaxHeight;
        state.CardWidth = state.CardMaxWidth;
    }
    state.CardGap = CardGapFraction * state.CardWidth;
    state.CardStep = state.CardWidth + state.CardGap;
    // A row 1000 wide with 3 cards a page and a step of 220 (card 200, gap 20) starts at 500 - (4
    // * 220 - 20) / 2 = 70.
    state.CardRowLeft = row.width() / 2 - ((state.CardsPerPage + 1) * state.CardStep - state.CardGap) / 2;
    state.CardRowY = state.ViewHeight * state.CardRowFraction;

    const auto& cards = row.children();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Node& card = *cards[i];
        card.setSize(state.CardWidth, state.CardHeight);
        const double homeX = static_cast<double>(i) * state.CardStep + state.CardRowLeft;
        StoreCardHome(state, i, homeX, state.CardRowY, layout::CardZ);
        card.setPosition({ homeX, state.CardRowY });
        card.setZ(layout::CardZ);
    }
}

} // namespace velmora
