/*
 * Turns the settings screen into the about page and handles presses on it. Opening the page
 * switches OverlayState to osAbout, which is what later routes the Yes icon in Answers back to
 * play. The settings backdrop stays visible while the about rectangle is filled with its picture
 * and the settings controls are hidden.
 */
#include "overlays/AboutOverlay.h"

#include "audio/GameAudio.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "game/InputGuards.h"
#include "layout/DialogIcons.h"
#include "overlays/WarningCallout.h"
#include "platform/Nodes.h"

#include <QCoreApplication>

namespace velmora {

void AboutOverlay::Bind() const
{
    const Controls& ui = m_context.controls;
    m_context.clicks.Register(&Controls::AboutIconRectangle, [this] { AboutIconRectangleClick(); });
    ui.AboutRectangle->onMouseDown = [this](Node&, const PointerEvent&) { AboutRectangleMouseDown(); };
    m_context.clicks.Register(&Controls::PrivacyIconRectangle, [this] { PrivacyIconRectangleClick(); });
}

void AboutOverlay::AboutIconRectangleClick() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    // On the about page the icon is the grown-up corner's door, which answers a hold, not a tap.
    if (state.OverlayState == osAbout)
        return;
    m_context.RequestEffect(AboutEffect);
    state.OverlayState = osAbout;
    m_context.LoadAsset(ui.YesIconRectangle->editFillBitmap(), assets::AnswerYesIcon);
    DialogIconLayout(m_context);

    m_context.LoadAsset(ui.AboutRectangle->editFillBitmap(), assets::AboutPicture);
    // The picture is raised first and the icons after it, so they end up above it; in the opposite
    // order the picture would cover them. The No icon is raised too, although it stays hidden
    // here.
    ui.AboutRectangle->bringToFront();
    for (Node* node : std::initializer_list<Node*> {
             ui.AboutRectangle, ui.SettingsRectangle, ui.PrivacyIconRectangle, ui.YesIconRectangle })
        node->setVisible(true);
    ui.NoIconRectangle->setVisible(false);
    for (Node* node : std::initializer_list<Node*> { ui.PrivacyIconRectangle, ui.YesIconRectangle, ui.NoIconRectangle })
        node->bringToFront();

    // LeaveOverlay shows the tools icon again on the way out, but the settings and hair icons
    // return there only while ToolsPanelOpen is set.
    for (Node* node : std::initializer_list<Node*> { ui.AboutIconRectangle, ui.SoundMuteIconRectangle,
             ui.CameraIconRectangle, ui.TakePhotoIconRectangle, ui.SwitchFrontAndBackCameraIconRectangle,
             ui.CameraResolutionsLabel, ui.CameraResolutionsTrackBar, ui.SoundEffectsVolumeTrackBar,
             ui.BackgroundMusicVolumeTrackBar, ui.ColoredHairIconRectangle, ui.SettingsIconRectangle,
             ui.BackgroundMusicRectangle, ui.CameraResolutionsRectangle, ui.SoundEffectsRectangle,
             ui.ToolsIconRectangle })
        node->setVisible(false);
}

void AboutOverlay::AboutRectangleMouseDown() const
{
    const RectangleNode& about = *m_context.controls.AboutRectangle;
    // An empty fill bitmap is taken as a failed load, since opening the page loads the picture
    // into it. A rectangle without width gives no warning.
    if (about.width() > 0 && about.fill().bitmap.isEmpty())
        m_context.ShowWarning(
            QCoreApplication::translate("Callout", "Error: unable to read image."), WarningTicksStandard);
}

void AboutOverlay::PrivacyIconRectangleClick() const
{
    // A grown-up's button: no sound. The window opens even without a policy to show, and says why.
    if (PrivacyPolicyWindow* window = m_context.devices.Privacy)
        window->showPolicy(m_context.state.PrivacyPolicyPath);
}

} // namespace velmora
