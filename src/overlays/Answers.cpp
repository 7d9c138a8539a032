/*
 * Routes the two answer icons by OverlayState, handing the settings and exit questions to their
 * own classes and closing the other overlays here.
 */
#include "overlays/Answers.h"

#include "game/GameContext.h"
#include "layout/DialogIcons.h"
#include "overlays/ExitQuestion.h"
#include "overlays/LeaveOverlay.h"
#include "overlays/SettingsOverlay.h"

namespace velmora {

void Answers::YesIconRectangleMouseUp() const
{
    GameState& state = m_context.state;
    SizeDialogIcons(m_context, true);
    switch (state.OverlayState) {
    case osSettings:
        m_settings.SettingsYes();
        break;
    case osAbout:
        // LeaveOverlay only reads the game state, so OverlayState has to be set to osPlay
        // separately, or the next answer would still be routed to the about page.
        LeaveOverlay(m_context, m_cards, OverlayAnswer::Yes);
        state.OverlayState = osPlay;
        break;
    case osExitConfirm:
        m_exitQuestion.ExitYes();
        break;
    default:
        break;
    }
}

void Answers::NoIconRectangleMouseUp() const
{
    GameState& state = m_context.state;
    switch (state.OverlayState) {
    case osSettings:
        m_settings.SettingsNo();
        break;
    case osExitConfirm:
        m_exitQuestion.ExitNo();
        break;
    default:
        LeaveOverlay(m_context, m_cards, OverlayAnswer::No);
        state.OverlayState = osPlay;
        break;
    }
}

} // namespace velmora
