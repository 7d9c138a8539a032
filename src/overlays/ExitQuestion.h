#pragma once

namespace velmora {

class GameContext;
class ItemCards;
class SettingsOverlay;

// The question "exit?" over the game: the exit picture with the yes and no icons on the translucent backdrop.
class ExitQuestion {
public:
    ExitQuestion(const GameContext& context, const ItemCards& cards, const SettingsOverlay& settings)
        : m_context(context)
        , m_cards(cards)
        , m_settings(settings)
    {
    }

    // Puts the question up: the cards go and stop taking presses, the answer icons come a little larger than usual
    // onto the exit picture, and only they keep the hand cursor; whether the camera runs is kept for No. The privacy
    // icon is hidden when `hidePrivacy`. A question already up stays as it is.
    void ShowExitConfirmation(bool hidePrivacy) const;
    // Yes to the question: the close goes through now, with no click sound.
    void ExitYes() const;
    // No to the question: a camera shutdown under way stops, the question goes and the camera runs again, or stays
    // stopped on its photo, as when the question came; the settings overlay comes back (with a fresh snapshot) when
    // it was up, otherwise play.
    void ExitNo() const;

private:
    const GameContext& m_context;
    const ItemCards& m_cards;
    const SettingsOverlay& m_settings;
};

} // namespace velmora
