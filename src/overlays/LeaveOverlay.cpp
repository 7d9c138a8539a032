#include "overlays/LeaveOverlay.h"

#include "audio/GameAudio.h"
#include "dressup/ItemCards.h"
#include "game/GameContext.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

void SetVisible(std::initializer_list<Node*> nodes, bool visible)
{
    for (Node* node : nodes)
        node->setVisible(visible);
}

} // namespace

void LeaveOverlay(const GameContext& context, const ItemCards& cards, OverlayAnswer answer)
{
    const Controls& ui = context.controls;
    const GameState& state = context.state;
    SetVisible({ ui.YesIconRectangle, ui.NoIconRectangle, ui.SettingsRectangle, ui.AboutRectangle,
                   ui.AboutIconRectangle, ui.PrivacyIconRectangle, ui.CameraIconRectangle,
                   ui.SwitchFrontAndBackCameraIconRectangle, ui.CameraResolutionsLabel, ui.CameraResolutionsTrackBar,
                   ui.SoundMuteIconRectangle, ui.SoundEffectsVolumeTrackBar, ui.BackgroundMusicVolumeTrackBar,
                   ui.BackgroundMusicRectangle, ui.CameraResolutionsRectangle, ui.SoundEffectsRectangle },
        false);
    if (answer == OverlayAnswer::Yes) {
        ui.LipsRectangle->setVisible(true);
        ui.LipsRectangle->setHitTest(true);
    }
    ui.ToolsIconRectangle->setVisible(true);
    if (state.ToolsPanelOpen) {
        const bool cameraMode = state.CameraMode == 1;
        SetVisible({ ui.SettingsIconRectangle, ui.ColoredHairIconRectangle }, true);
        // In camera mode the live picture stands where the doll's face and lips would be.
        ui.TakePhotoIconRectangle->setVisible(cameraMode);
        SetVisible({ ui.ColoredEyeIconRectangle, ui.BlackSkinIconRectangle, ui.LipsRectangle }, !cameraMode);
        ui.LipsRectangle->setHitTest(!cameraMode);
    } else {
        cards.FlyCards(true);
    }
    if (answer == OverlayAnswer::No)
        ui.LipsRectangle->setHitTest(true);
    context.RequestEffect(ClickEffect);
}

} // namespace velmora
