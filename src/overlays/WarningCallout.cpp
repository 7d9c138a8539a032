#include "overlays/WarningCallout.h"

#include "game/GameContext.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

// The opacity is a single-precision value: nine steps of 0.1 from 1 land just below 0.1, so the fade takes nine
// ticks, not ten.
constexpr double FadeStep = 0.1;
constexpr double HideBelowOpacity = 0.1;

} // namespace

void GameContext::ShowWarning(const QString& text, int ticks) const
{
    WarningCallout(*this).ShowWarning(text, ticks);
}

void WarningCallout::Bind(const GameContext& context)
{
    context.controls.WarningTimer->onTimer = [&context] { WarningCallout(context).WarningTimerTimer(); };
}

void WarningCallout::ShowWarning(const QString& text, int ticks) const
{
    const Controls& ui = m_context.controls;
    GameState& state = m_context.state;
    ui.WarningText->setText(text);
    ui.WarningCalloutRectangle->bringToFront();
    ui.WarningCalloutRectangle->setVisible(true);
    ui.WarningCalloutRectangle->setOpacity(1);
    state.WarningTickCount = 0;
    state.WarningDurationTicks = ticks;
    ui.WarningTimer->setEnabled(true);
}

void WarningCallout::WarningTimerTimer() const
{
    GameState& state = m_context.state;
    Node& callout = *m_context.controls.WarningCalloutRectangle;
    ++state.WarningTickCount;
    if (state.WarningTickCount > state.WarningDurationTicks) {
        const float faded = static_cast<float>(static_cast<float>(callout.opacity()) - FadeStep);
        callout.setOpacity(faded);
    }
    if (static_cast<float>(callout.opacity()) < HideBelowOpacity) {
        state.WarningTickCount = 0;
        HideWarning();
    }
}

void WarningCallout::HideWarning() const
{
    m_context.controls.WarningCalloutRectangle->setVisible(false);
    m_context.controls.WarningTimer->setEnabled(false);
}

} // namespace velmora
