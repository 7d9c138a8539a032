/*
 * Opens the settings overlay over the game and leads back to play through either answer. Opening
 * records the sound state first, then orders and shows the controls; the answers later keep or
 * undo what was changed in between. That record lives in the shared GameState, so an answer makes
 * sense only after an opening. Both answers leave through LeaveOverlay and set OverlayState to
 * play themselves as their last step.
 */
#include "overlays/SettingsOverlay.h"

#include "audio/GameAudio.h"
#include "game/AssetNames.h"
#include "game/CameraLayoutPort.h"
#include "game/CameraSettingsPort.h"
#include "game/GameContext.h"
#include "game/InputGuards.h"
#include "layout/AboutPicture.h"
#include "layout/DialogIcons.h"
#include "overlays/LeaveOverlay.h"
#include "overlays/SettingsSnapshot.h"
#include "platform/Nodes.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// A null Camera counts as one without settings, so callers need no check of their own.
bool CameraOffersSettings(const GameContext& context)
{
    return context.Camera && context.Camera->hasCaptureSettings();
}

} // namespace

void SettingsOverlay::Bind() const
{
    // The handler keeps a bare pointer to this object, which must therefore live as long as the
    // handler can be called.
    m_context.clicks.Register(&Controls::SettingsIconRectangle, [this] { SettingsIconRectangleClick(); });
}

void SettingsOverlay::SettingsIconRectangleClick() const
{
    OpenSettingsOverlay();
}

void SettingsOverlay::OpenSettingsOverlay() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.OverlayState = osSettings;
    // Taken before the player can change anything. It also clears CameraSettingsChanged, so
    // SettingsYes and SettingsNo react only to a camera change made during this visit.
    TakeSettingsSnapshot(state);
    m_context.LoadAsset(ui.YesIconRectangle->editFillBitmap(), assets::AnswerYesIcon);
    PlaceAboutPicture(m_context);
    DialogIconLayout(m_context);
    m_audio.ShowMuteIcon(state.SoundMuted);
    ShowCameraControls();
    ui.LipsRectangle->setHitTest(false);

    // Later ones stand in front: the bars and the label above the pictures they overlap.
    for (Node* node : std::initializer_list<Node*> { ui.BackgroundMusicRectangle, ui.CameraResolutionsRectangle,
             ui.SoundEffectsRectangle, ui.SoundMuteIconRectangle, ui.AboutIconRectangle, ui.CameraIconRectangle,
             ui.SwitchFrontAndBackCameraIconRectangle, ui.YesIconRectangle, ui.NoIconRectangle,
             ui.SoundEffectsVolumeTrackBar, ui.BackgroundMusicVolumeTrackBar, ui.CameraResolutionsTrackBar,
             ui.CameraResolutionsLabel })
        node->bringToFront();
    ShowResolutionControls();

    for (Node* node : std::initializer_list<Node*> { ui.ColorPanel, ui.HueTrackBar, ui.BlackSkinTrackBar,
             ui.FaceSepiaTrackBar, ui.BlackSkinIconRectangle, ui.ColoredHairIconRectangle, ui.ColoredEyeIconRectangle,
             ui.ToolsIconRectangle, ui.SettingsIconRectangle, ui.AboutRectangle, ui.TakePhotoIconRectangle })
        node->setVisible(false);
    // The front and back camera switch is left out because ShowCameraControls has already shown or
    // hidden it by camera mode. The step for a forbidden camera has to stay after this one, or its
    // controls would come back.
    for (Node* node : std::initializer_list<Node*> { ui.SettingsRectangle, ui.AboutIconRectangle,
             ui.CameraIconRectangle, ui.YesIconRectangle, ui.NoIconRectangle, ui.CameraResolutionsLabel,
             ui.CameraResolutionsTrackBar, ui.SoundMuteIconRectangle, ui.SoundEffectsVolumeTrackBar,
             ui.BackgroundMusicVolumeTrackBar, ui.BackgroundMusicRectangle, ui.CameraResolutionsRectangle,
             ui.SoundEffectsRectangle })
        node->setVisible(true);
    // A grown-up who keeps the camera off leaves no way to it here.
    if (!state.CameraAllowed)
        for (Node* node :
            std::initializer_list<Node*> { ui.CameraIconRectangle, ui.SwitchFrontAndBackCameraIconRectangle,
                ui.CameraResolutionsLabel, ui.CameraResolutionsTrackBar, ui.CameraResolutionsRectangle })
            node->setVisible(false);
    m_context.RequestEffect(ClickEffect);
}

void SettingsOverlay::ShowCameraControls() const
{
    const Controls& ui = m_context.controls;
    const bool cameraMode = m_context.state.CameraMode == CameraModeSwitch::On;
    m_context.LoadAsset(
        ui.CameraIconRectangle->editFillBitmap(), cameraMode ? assets::CameraIconOn : assets::CameraIconOff);
    m_context.LoadAsset(ui.SwitchFrontAndBackCameraIconRectangle->editFillBitmap(),
        m_context.state.FrontCameraSelected ? assets::CameraFrontIcon : assets::CameraBackIcon);
    // With camera mode off the switch is hidden, though its picture still follows the selected
    // camera.
    ui.SwitchFrontAndBackCameraIconRectangle->setVisible(cameraMode);
}

void SettingsOverlay::ShowResolutionControls() const
{
    const Controls& ui = m_context.controls;
    const bool offered = CameraOffersSettings(m_context);
    // Without capture settings the bar is disabled rather than hidden, and the label says why.
    ui.CameraResolutionsTrackBar->setEnabled(offered);
    if (!offered) {
        ui.CameraResolutionsLabel->setText(QCoreApplication::translate("Settings", "Camera not available"));
        return;
    }
    // Needed at each opening, since SettingsNo asks the same port to put the choices back.
    if (m_context.CameraSettings)
        m_context.CameraSettings->KeepCameraChoices();
}

void SettingsOverlay::SettingsYes() const
{
    GameState& state = m_context.state;
    LeaveOverlay(m_context, m_cards, OverlayAnswer::Yes);
    if (state.CameraSettingsChanged && m_context.CameraSettings)
        m_context.CameraSettings->ApplyChosenResolution();
    state.OverlayState = osPlay;
}

void SettingsOverlay::SettingsNo() const
{
    GameState& state = m_context.state;
    // The state is put back before ShowVolumes, which is handed no values. If the sound was muted
    // at opening, both volumes return as 0, even when the player unmuted in between.
    PutBackSettingsSnapshot(state);
    m_audio.ShowVolumes();
    // The camera is asked again here, so one that stopped offering settings while the overlay was
    // open is left alone.
    if (state.CameraSettingsChanged && CameraOffersSettings(m_context) && m_context.CameraSettings)
        m_context.CameraSettings->PutBackCameraChoices();
    LeaveOverlay(m_context, m_cards, OverlayAnswer::No);
    state.OverlayState = osPlay;
}

} // namespace velmora
