/*
 * Runs the page of grown-up choices. A tap on a switch or choice writes the new value into the
 * GameState, applies it where something outside must react (sound ceiling, full screen, camera,
 * play-time count) and ends in ShowChoices, which redraws the controls from that state. The
 * buttons therefore hold no truth of their own, and a new handler has to change the state before
 * it redraws. Open and Close move OverlayState into and out of osGrownUp.
 */
#include "grownup/GrownUpCorner.h"

#include "audio/AudioPlayers.h"
#include "camera/GameCamera.h"
#include "game/AssetNames.h"
#include "game/FullScreen.h"
#include "game/GameContext.h"
#include "grownup/GrownUpLayout.h"
#include "grownup/GrownUpTexts.h"
#include "grownup/RestTime.h"
#include "keep/KeptPictureFiles.h"
#include "overlays/LeaveOverlay.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

const QColor ChosenColour { 0x7e, 0xe0, 0xb8 };
const QColor OpenColour { 0xee, 0xe6, 0xee };

void ShowChosen(ButtonNode& button, bool chosen)
{
    button.setFillColour(chosen ? ChosenColour : OpenColour);
}

void ShowSwitch(const CornerSwitchControls& row, bool on)
{
    row.Button->setText(grownup_texts::SwitchState(on));
    ShowChosen(*row.Button, on);
}

} // namespace

void GrownUpCorner::Bind() const
{
    const GrownUpControls& ui = m_context.controls.GrownUp;
    ui.LockClosingSwitch.Button->onClick = [this](Node&) { LockClosingSwitchClick(); };
    ui.CameraAllowedSwitch.Button->onClick = [this](Node&) { CameraAllowedSwitchClick(); };
    ui.KeepPhotosSwitch.Button->onClick = [this](Node&) { KeepPhotosSwitchClick(); };
    ui.FaceTrackingSwitch.Button->onClick = [this](Node&) { FaceTrackingSwitchClick(); };
    ui.RememberAllSwitch.Button->onClick = [this](Node&) { RememberAllSwitchClick(); };
    ui.DeleteAllPictures.Button->onClick = [this](Node&) { DeleteAllPicturesClick(); };
    // Button and value share an index, as the row was built with one button per entry of the same
    // array. The value is captured by copy, so the handler does not depend on the loop variable.
    for (std::size_t i = 0; i < VolumeCeilingChoices.size(); ++i)
        ui.VolumeCeilingChoice.Buttons[i]->onClick
            = [this, percent = VolumeCeilingChoices[i]](Node&) { VolumeCeilingChoiceClick(percent); };
    for (std::size_t i = 0; i < PlayMinuteChoices.size(); ++i)
        ui.PlayTimeChoice.Buttons[i]->onClick
            = [this, minutes = PlayMinuteChoices[i]](Node&) { PlayTimeChoiceClick(minutes); };
    ui.CornerDoneIconRectangle->onClick = [this](Node&) { Close(); };
}

void GrownUpCorner::ApplySavedChoices() const
{
    ApplyVolumeCeiling();
    ApplyLockClosing();
    m_rest.StartCounting();
}

void GrownUpCorner::Open() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.OverlayState = osGrownUp;
    // A first delete tap left over from an earlier visit must not count as the confirmation now.
    // The -1 means no deletion has run during this visit, so the button gets its plain label.
    state.DeleteAllAsked = false;
    state.DeleteAllLeft = -1;
    for (Node* node : std::initializer_list<Node*> { ui.AboutRectangle, ui.AboutIconRectangle, ui.PrivacyIconRectangle,
             ui.YesIconRectangle, ui.NoIconRectangle, ui.SettingsRectangle })
        node->setVisible(false);
    m_context.LoadAsset(ui.GrownUp.CornerDoneIconRectangle->editFillBitmap(), assets::AnswerYesIcon);
    ShowChoices();
    Relayout();
    ui.GrownUp.CornerRectangle->setVisible(true);
    ShowGrownUpLayerWhenUsed(m_context);
}

void GrownUpCorner::Close() const
{
    GameState& state = m_context.state;
    // The gate also calls this for a close request. Outside the corner it does nothing, so a stray
    // call cannot throw another overlay back to play.
    if (state.OverlayState != osGrownUp)
        return;
    m_context.controls.GrownUp.CornerRectangle->setVisible(false);
    ShowGrownUpLayerWhenUsed(m_context);
    LeaveOverlay(m_context, m_cards, OverlayAnswer::Yes);
    state.OverlayState = osPlay;
}

void GrownUpCorner::LockClosingSwitchClick() const
{
    m_context.state.LockClosing = !m_context.state.LockClosing;
    ApplyLockClosing();
    ShowChoices();
}

void GrownUpCorner::CameraAllowedSwitchClick() const
{
    GameState& state = m_context.state;
    state.CameraAllowed = !state.CameraAllowed;
    // Forbidding the camera ends a camera mode that is running at this moment. Allowing it again
    // only permits it and does not switch it on.
    if (!state.CameraAllowed && state.CameraMode == CameraModeSwitch::On)
        m_camera.LeaveCameraMode();
    ShowChoices();
}

void GrownUpCorner::KeepPhotosSwitchClick() const
{
    m_context.state.KeepPhotos = !m_context.state.KeepPhotos;
    ShowChoices();
}

void GrownUpCorner::FaceTrackingSwitchClick() const
{
    m_context.state.FaceTracking = !m_context.state.FaceTracking;
    ShowChoices();
}

void GrownUpCorner::RememberAllSwitchClick() const
{
    m_context.state.LoadAllSavedSettings = !m_context.state.LoadAllSavedSettings;
    ShowChoices();
}

void GrownUpCorner::VolumeCeilingChoiceClick(int percent) const
{
    m_context.state.VolumeCeilingPercent = percent;
    ApplyVolumeCeiling();
    ShowChoices();
}

void GrownUpCorner::PlayTimeChoiceClick(int minutes) const
{
    m_context.state.PlayMinutes = minutes;
    // StartCounting is given no minutes, so the new play time has to be in the GameState before
    // the count begins again.
    m_rest.StartCounting();
    ShowChoices();
}

// DeleteAllAsked carries the question from one tap to the next. The second tap clears it before
// deleting, so a third tap asks afresh instead of deleting at once. What the deletion returns is
// kept for the button's label.
void GrownUpCorner::DeleteAllPicturesClick() const
{
    GameState& state = m_context.state;
    if (!state.DeleteAllAsked) {
        state.DeleteAllAsked = true;
    } else {
        state.DeleteAllAsked = false;
        state.DeleteAllLeft = DeleteEveryKeptPicture(KeptPicturesFolder(state.PicturesPath));
    }
    ShowChoices();
}

void GrownUpCorner::ShowChoices() const
{
    const GameState& state = m_context.state;
    const GrownUpControls& ui = m_context.controls.GrownUp;
    ShowSwitch(ui.LockClosingSwitch, state.LockClosing);
    ShowSwitch(ui.CameraAllowedSwitch, state.CameraAllowed);
    ShowSwitch(ui.KeepPhotosSwitch, state.KeepPhotos);
    ShowSwitch(ui.FaceTrackingSwitch, state.FaceTracking);
    ShowSwitch(ui.RememberAllSwitch, state.LoadAllSavedSettings);
    ButtonNode& remove = *ui.DeleteAllPictures.Button;
    // The order of the tests matters: a pending question hides the result of an earlier deletion.
    // Zero is a result as well and gets the deleted text, while -1 falls through to the plain
    // label.
    remove.setText(state.DeleteAllAsked    ? grownup_texts::DeleteAgainToConfirm()
            : state.DeleteAllLeft >= 0 ? grownup_texts::DeletedAll(state.DeleteAllLeft)
                                       : grownup_texts::DeleteButton());
    ShowChosen(remove, state.DeleteAllAsked);
    // The button whose value equals the stored one is coloured as chosen. A stored value that is
    // not among the choices leaves the whole row uncoloured.
    for (std::size_t i = 0; i < VolumeCeilingChoices.size(); ++i)
        ShowChosen(*ui.VolumeCeilingChoice.Buttons[i], VolumeCeilingChoices[i] == state.VolumeCeilingPercent);
    for (std::size_t i = 0; i < PlayMinuteChoices.size(); ++i)
        ShowChosen(*ui.PlayTimeChoice.Buttons[i], PlayMinuteChoices[i] == state.PlayMinutes);
}

void GrownUpCorner::ApplyVolumeCeiling() const
{
    // Both percentages become floats before the division, since whole numbers would give 0 for any
    // ceiling below the full one. Half of the full ceiling gives 0.5.
    m_players.Mixer.setCeiling(
        static_cast<float>(m_context.state.VolumeCeilingPercent) / static_cast<float>(FullVolumeCeilingPercent));
}

void GrownUpCorner::ApplyLockClosing() const
{
    FormWindow* window = m_context.devices.Window;
    // Without a window the choice still stands in the GameState; there is just nothing to switch
    // to full screen.
    if (!window)
        return;
    if (m_context.state.LockClosing)
        EnterFullScreen(m_context.state, *window);
    else
        LeaveFullScreen(m_context.state, *window);
}

void GrownUpCorner::Relayout() const
{
    // The plane is placed before the page that lies on it.
    PlaceGrownUpLayer(m_context);
    PlaceCorner(m_context);
}

} // namespace velmora
