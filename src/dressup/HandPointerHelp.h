#pragma once

namespace velmora {

class GameContext;
class ItemCards;

// The help after the start tap: a hand glides onto the middle card, the whole row wobbles once as if dragged, and
// the hand fades away; ten seconds, or until a card is pressed. Runs once per program run.
class HandPointerHelp {
public:
    HandPointerHelp(const GameContext& context, const ItemCards& cards)
        : m_context(context)
        , m_cards(cards)
    {
    }

    // Binds the help's timer.
    void Bind() const;
    // Puts the hand after the cards, next to the middle card, and starts the help's clock and ticks.
    void StartHelp() const;
    // The help tick: the glide in the first second, the wobble from 1.5 s to 8 s, the fade until 10 s, then the end.
    void HandPointHelpTimerTimer() const;
    // Ends the help (early or on time): the hand goes and the cards and the tools icon take presses.
    void StopHelp() const;
    // True while the hand is on screen.
    bool Running() const;

private:
    void MoveHand(double t) const;
    void WobbleRow(double t) const;

    const GameContext& m_context;
    const ItemCards& m_cards;
};

} // namespace velmora
