#pragma once

#include "icons/IconButtons.h"

namespace velmora {

class GameContext;
class ItemCards;
class ExitQuestion;
class SettingsOverlay;

// The yes and no answers of every overlay, dispatched by OverlayState. The press protocol (IconButtons) lets the icon
// go and calls these only when no transition or page flip runs; a new overlay adds its case to both.
class Answers final : public OverlayAnswers {
public:
    Answers(const GameContext& context, const ItemCards& cards, const SettingsOverlay& settings,
        const ExitQuestion& exitQuestion)
        : m_context(context)
        , m_cards(cards)
        , m_settings(settings)
        , m_exitQuestion(exitQuestion)
    {
    }

    // Sizes the dialog icons for the overlay, then answers Yes: the settings' Yes, back to play from the about
    // overlay, or the window closes on the exit question; in play nothing more.
    void YesIconRectangleMouseUp() const override;
    // Answers No: the settings' No, the exit question's No, or back to play from any other overlay.
    void NoIconRectangleMouseUp() const override;

private:
    const GameContext& m_context;
    const ItemCards& m_cards;
    const SettingsOverlay& m_settings;
    const ExitQuestion& m_exitQuestion;
};

} // namespace velmora
