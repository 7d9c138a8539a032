#include "dressup/ColourTools.h"

#include "game/GameContext.h"
#include "layout/IconButtons.h"
#include "platform/Nodes.h"

namespace velmora {

void ColourTools::Bind() const
{
    const Controls& ui = m_context.controls;
    ui.ColoredHairIconRectangle->onClick = [this](Node&) { ColoredHairIconRectangleClick(); };
    ui.ColoredEyeIconRectangle->onClick = [this](Node&) { ColoredEyeIconRectangleClick(); };
    ui.BlackSkinIconRectangle->onClick = [this](Node&) { BlackSkinIconRectangleClick(); };
}

void ColourTools::ColoredHairIconRectangleClick() const
{
    AcceptIconTap(m_context);
}

void ColourTools::ColoredEyeIconRectangleClick() const
{
    AcceptIconTap(m_context);
}

void ColourTools::BlackSkinIconRectangleClick() const
{
    AcceptIconTap(m_context);
}

} // namespace velmora
