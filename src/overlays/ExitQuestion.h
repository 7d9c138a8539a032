#pragma once

namespace velmora {

class GameContext;
class ItemCards;

// The question "exit?" over the game: the exit picture with the yes and no icons on the translucent backdrop.
class ExitQuestion {
public:
    ExitQuestion(const GameContext& context, const ItemCards& cards)
        : m_context(context)
        , m_cards(cards)
    {
    }

    // Puts the question up: the cards go and stop taking presses, the answer icons come a little larger than usual
    // onto the exit picture, and only they keep the hand cursor. The privacy icon is hidden when `hidePrivacy`.
    void ShowExitConfirmation(bool hidePrivacy) const;
    // Yes to the question: the close goes through now, with no click sound.
    void ExitYes() const;

private:
    const GameContext& m_context;
    const ItemCards& m_cards;
};

} // namespace velmora
