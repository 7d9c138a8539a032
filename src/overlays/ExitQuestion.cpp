/*
 * Runs the exit question from its appearance to either answer. Showing it records whether the
 * settings backdrop was visible and whether the camera ran, then reuses that backdrop and the
 * about rectangle, refilled with the exit picture, for its own display. Yes marks the exit as
 * confirmed and requests the window's close. No reverses the cursor and press changes and uses the
 * two recorded flags to restore the camera and to choose between the settings overlay and play.
 */
#include "overlays/ExitQuestion.h"

#include "audio/GameAudio.h"
#include "dressup/ItemCards.h"
#include "game/AssetNames.h"
#include "game/CameraLayoutPort.h"
#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "layout/PictureSizing.h"
#include "layout/Placement.h"
#include "overlays/LeaveOverlay.h"
#include "overlays/SettingsOverlay.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

// The icons that lose the hand cursor while the question is up: only the answers look pressable then.
void SetToolCursors(const Controls& ui, CursorShape cursor)
{
    for (Node* icon : std::initializer_list<Node*> { ui.AboutIconRectangle, ui.PrivacyIconRectangle,
             ui.SwitchFrontAndBackCameraIconRectangle, ui.BlackSkinIconRectangle, ui.ColoredHairIconRectangle,
             ui.ColoredEyeIconRectangle, ui.CameraIconRectangle, ui.SettingsIconRectangle, ui.TakePhotoIconRectangle,
             ui.SoundMuteIconRectangle, ui.ToolsIconRectangle, ui.AboutRectangle })
        icon->setCursor(cursor);
}

} // namespace

void ExitQuestion::ShowExitConfirmation(bool hidePrivacy) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    // A question already up is not asked again: the backdrop it shows would read as an overlay to return to.
    if (state.OverlayState == osExitConfirm)
        return;
    m_cards.ShowCards(false);
    // This must be read before the loop below makes the same backdrop visible for the question;
    // read afterwards it would be true every time, and No would reopen the settings even when the
    // question came up during play.
    state.SettingsWasVisible = ui.SettingsRectangle->visible();
    // No puts the camera back as it is now: running, or stopped with a photo on screen.
    state.CameraWasActive = m_context.Camera && m_context.Camera->cameraActive();
    if (hidePrivacy)
        ui.PrivacyIconRectangle->setVisible(false);

    const double answerHeight = ui.AboutRectangle->height() * layout::IconHeightFraction * layout::ExitAnswerScale;
    FitPictureHeight(*ui.YesIconRectangle, answerHeight);
    FitPictureHeight(*ui.NoIconRectangle, answerHeight);
    m_context.LoadAsset(ui.YesIconRectangle->editFillBitmap(), assets::AnswerYesIcon);
    const Node& doll = *ui.OutputImageLayer3D;
    const Node& about = *ui.AboutRectangle;
    // The slots mix two frames: x is a fraction across the doll layer, y a fraction down the about
    // picture.
    CentreAt(*ui.YesIconRectangle,
        { doll.x() + layout::ExitYesX * doll.width(), about.y() + layout::ExitYesY * about.height() });
    CentreAt(*ui.NoIconRectangle,
        { doll.x() + layout::ExitNoX * doll.width(), about.y() + layout::ExitNoY * about.height() });
    IconPressState& yes = state.IconPress[YesIconId];
    // The drawn size includes the node's scale, so half the width is scaled before the edge is
    // added: x 100, width 80 and scale 1.5 give a centre of 160.
    yes.CentreX = static_cast<float>(
        ui.YesIconRectangle->width() / 2 * ui.YesIconRectangle->scale().x() + ui.YesIconRectangle->x());
    yes.CentreY = static_cast<float>(
        ui.YesIconRectangle->height() / 2 * ui.YesIconRectangle->scale().y() + ui.YesIconRectangle->y());
    m_context.LoadAsset(ui.AboutRectangle->editFillBitmap(), assets::ExitPicture);

    // The list order is the stacking order: each node is raised over the one before, leaving the
    // answers above the picture and the picture above the backdrop.
    for (Node* node : std::initializer_list<Node*> {
             ui.SettingsRectangle, ui.AboutRectangle, ui.YesIconRectangle, ui.NoIconRectangle }) {
        node->setVisible(true);
        node->bringToFront();
    }
    m_cards.SetCardCursor(false);
    ui.ToolsIconRectangle->setHitTest(false);
    SetToolCursors(ui, CursorShape::Default);
    ui.YesIconRectangle->setCursor(CursorShape::HandPoint);
    ui.NoIconRectangle->setCursor(CursorShape::HandPoint);
}

void ExitQuestion::ExitYes() const
{
    GameState& state = m_context.state;
    state.ExitPromptShown = 0;
    // Set before the close is requested, so that code reacting to the close already finds the exit
    // confirmed.
    state.ExitConfirmed = true;
    if (FormWindow* window = m_context.devices.Window)
        window->requestClose();
}

void ExitQuestion::ExitNo() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.ExitConfirmed = false;
    // A camera shutdown still under way would otherwise stop the camera No just restarted, and then ask to close
    // again by itself.
    ui.ExitCameraTimer->setEnabled(false);
    state.ExitCameraTicks = 0;
    m_cards.SetCardCursor(true);
    ui.ToolsIconRectangle->setHitTest(true);
    SetToolCursors(ui, CursorShape::HandPoint);
    ui.YesIconRectangle->setCursor(CursorShape::HandPoint);
    ui.NoIconRectangle->setCursor(CursorShape::HandPoint);
    // SetToolCursors has just given the about picture a hand cursor along with the icons, so this
    // has to come after it.
    ui.AboutRectangle->setCursor(CursorShape::Default);
    if (state.CameraMode == CameraModeSwitch::On && m_context.Camera) {
        m_context.LoadAsset(ui.CameraIconRectangle->editFillBitmap(),
            state.CameraWasActive ? assets::CameraIconOn : assets::CameraIconOff);
        m_context.Camera->setCameraActive(state.CameraWasActive);
    }
    state.ExitPromptShown = 0;
    // This branch returns before LeaveOverlay, which would hide the settings controls again and
    // play its click effect.
    if (state.SettingsWasVisible) {
        ui.AboutRectangle->setVisible(false);
        m_settings.OpenSettingsOverlay();
        return;
    }
    LeaveOverlay(m_context, m_cards, OverlayAnswer::No);
    state.OverlayState = osPlay;
}

} // namespace velmora
