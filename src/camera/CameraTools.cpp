#include "camera/CameraTools.h"

#include "game/GameContext.h"
#include "layout/IconButtons.h"
#include "platform/Nodes.h"

namespace velmora {

void CameraTools::Bind() const
{
    const Controls& ui = m_context.controls;
    ui.CameraIconRectangle->onClick = [this](Node&) { CameraIconRectangleClick(); };
    ui.SwitchFrontAndBackCameraIconRectangle->onClick = [this](Node&) { SwitchFrontAndBackCameraIconRectangleClick(); };
    ui.TakePhotoIconRectangle->onClick = [this](Node&) { TakePhotoIconRectangleClick(); };
}

void CameraTools::CameraIconRectangleClick() const
{
    AcceptIconTap(m_context);
}

void CameraTools::SwitchFrontAndBackCameraIconRectangleClick() const
{
    AcceptIconTap(m_context);
}

void CameraTools::TakePhotoIconRectangleClick() const
{
    AcceptIconTap(m_context);
}

} // namespace velmora
