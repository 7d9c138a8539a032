#include "overlays/SettingsOverlay.h"

#include "audio/GameAudio.h"
#include "game/GameContext.h"
#include "layout/IconButtons.h"
#include "platform/Nodes.h"

namespace velmora {

void SettingsOverlay::Bind() const
{
    const Controls& ui = m_context.controls;
    ui.SettingsIconRectangle->onClick = [this](Node&) { SettingsIconRectangleClick(); };
    ui.AboutIconRectangle->onClick = [this](Node&) { AboutIconRectangleClick(); };
    ui.PrivacyIconRectangle->onClick = [this](Node&) { PrivacyIconRectangleClick(); };
}

void SettingsOverlay::SettingsIconRectangleClick() const
{
    AcceptIconTap(m_context);
}

void SettingsOverlay::AboutIconRectangleClick() const
{
    AcceptIconTap(m_context);
}

void SettingsOverlay::PrivacyIconRectangleClick() const
{
    // A grown-up's button: no tap test.
    m_context.RequestEffect(ClickEffect);
}

} // namespace velmora
