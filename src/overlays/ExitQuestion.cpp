#include "overlays/ExitQuestion.h"

#include "assets/AssetNames.h"
#include "audio/GameAudio.h"
#include "dressup/ItemCards.h"
#include "game/CameraLayoutPort.h"
#include "game/GameContext.h"
#include "game/InputGuards.h"
#include "layout/LayoutConstants.h"
#include "layout/PictureSizing.h"
#include "layout/Placement.h"
#include "platform/Nodes.h"

#include <tuple>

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

void ExitQuestion::Bind() const
{
    const Controls& ui = m_context.controls;
    for (const auto& answer :
        { std::tuple { ui.YesIconRectangle, YesIconId, true }, std::tuple { ui.NoIconRectangle, NoIconId, false } }) {
        Node* icon = std::get<0>(answer);
        const int id = std::get<1>(answer);
        const bool yes = std::get<2>(answer);
        auto release = icon->onMouseUp;
        icon->onMouseUp = [this, release, id, yes](Node& sender, const PointerEvent& event) {
            const GameState& state = m_context.state;
            const bool answered = state.PressedIcon == id && state.OverlayState == osExitConfirm;
            if (release)
                release(sender, event);
            if (!answered || IsBusy(m_context.controls))
                return;
            if (yes)
                ExitYes();
            else
                ExitNo();
        };
    }
}

void ExitQuestion::ShowExitConfirmation(bool hidePrivacy) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    m_cards.ShowCards(false);
    state.SettingsWasVisible = ui.SettingsRectangle->visible();
    if (hidePrivacy)
        ui.PrivacyIconRectangle->setVisible(false);

    const double answerHeight = ui.AboutRectangle->height() * layout::IconHeightFraction * layout::ExitAnswerScale;
    FitPictureHeight(*ui.YesIconRectangle, answerHeight);
    FitPictureHeight(*ui.NoIconRectangle, answerHeight);
    m_context.LoadAsset(ui.YesIconRectangle->editFillBitmap(), assets::AnswerYesIcon);
    const Node& doll = *ui.OutputImageLayer3D;
    const Node& about = *ui.AboutRectangle;
    CentreAt(*ui.YesIconRectangle,
        { doll.x() + layout::ExitYesX * doll.width(), about.y() + layout::ExitYesY * about.height() });
    CentreAt(*ui.NoIconRectangle,
        { doll.x() + layout::ExitNoX * doll.width(), about.y() + layout::ExitNoY * about.height() });
    IconPressState& yes = state.IconPress[YesIconId];
    yes.CentreX = static_cast<float>(
        ui.YesIconRectangle->width() / 2 * ui.YesIconRectangle->scale().x() + ui.YesIconRectangle->x());
    yes.CentreY = static_cast<float>(
        ui.YesIconRectangle->height() / 2 * ui.YesIconRectangle->scale().y() + ui.YesIconRectangle->y());
    m_context.LoadAsset(ui.AboutRectangle->editFillBitmap(), assets::ExitPicture);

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
    state.ExitConfirmed = true;
    if (FormWindow* window = m_context.devices.Window)
        window->requestClose();
}

void ExitQuestion::ExitNo() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.ExitConfirmed = false;
    m_cards.SetCardCursor(true);
    ui.ToolsIconRectangle->setHitTest(true);
    SetToolCursors(ui, CursorShape::HandPoint);
    ui.YesIconRectangle->setCursor(CursorShape::HandPoint);
    ui.NoIconRectangle->setCursor(CursorShape::HandPoint);
    ui.AboutRectangle->setCursor(CursorShape::Default);
    if (state.CameraMode == 1 && m_context.Camera) {
        m_context.LoadAsset(ui.CameraIconRectangle->editFillBitmap(),
            state.CameraWasActive ? assets::CameraIconOn : assets::CameraIconOff);
        m_context.Camera->setCameraActive(state.CameraWasActive);
    }
    state.ExitPromptShown = 0;
    // Back to play: the question goes, and the cards come back unless they rest inside the open panel.
    for (Node* node : std::initializer_list<Node*> {
             ui.AboutRectangle, ui.SettingsRectangle, ui.YesIconRectangle, ui.NoIconRectangle })
        node->setVisible(false);
    m_cards.ShowCards(!state.ToolsPanelOpen);
    m_context.RequestEffect(ClickEffect);
    state.OverlayState = osPlay;
}

} // namespace velmora
