#include "overlays/LeaveOverlay.h"

#include "audio/GameAudio.h"
#include "dressup/DollLayers.h"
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
    // The lips come back only where the doll's rules show them: not over the costume, a make-up that paints its own,
    // or the camera picture.
    if (answer == OverlayAnswer::Yes) {
        ui.LipsRectangle->setVisible(LipsShown(state));
        ui.LipsRectangle->setHitTest(true);
    }
    ui.ToolsIconRectangle->setVisible(true);
    if (state.ToolsPanelOpen) {
        const bool cameraMode = state.CameraMode == CameraModeSwitch::On;
        SetVisible({ ui.SettingsIconRectangle, ui.ColoredHairIconRectangle }, true);
        // In camera mode the live picture stands where the doll's face and lips would be.
        ui.TakePhotoIconRectangle->setVisible(cameraMode);
        SetVisible({ ui.ColoredEyeIconRectangle, ui.BlackSkinIconRectangle }, !cameraMode);
        ui.LipsRectangle->setVisible(LipsShown(state));
        ui.LipsRectangle->setHitTest(!cameraMode);
    } else {
        cards.FlyCards(true);
    }
    if (answer == OverlayAnswer::No)
        ui.LipsRectangle->setHitTest(true);
    context.RequestEffect(ClickEffect);
}

} // namespace velmora
