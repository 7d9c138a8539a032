/*
 * Answers a tap on the tools icon by flipping ToolsPanelOpen, from which the cards, the tools
 * picture and the panel icons take their direction. The icons are shown first and then sent along
 * paths worked out afresh for that tap. When a flight ends, its finish handler reads the flag
 * again to settle whether the icon stays visible. The lasting state is in the GameState, not in
 * the panel.
 */
#include "icons/ToolPanel.h"

#include "audio/GameAudio.h"
#include "dressup/ItemCards.h"
#include "game/AssetNames.h"
#include "game/CameraLayoutPort.h"
#include "game/GameContext.h"
#include "game/IconTable.h"
#include "game/InputGuards.h"
#include "platform/Nodes.h"
#include "platform/animations/PathAnimation.h"

namespace velmora {

bool PictureMayBeKept(const GameContext& context)
{
    const GameState& state = context.state;
    if (state.CameraMode == CameraModeSwitch::Off)
        return true;
    // A null camera counts as not active, so here only KeepPhotos decides.
    return state.KeepPhotos && !(context.Camera && context.Camera->cameraActive());
}

void ToolPanel::Bind() const
{
    const Controls& ui = m_context.controls;
    m_context.clicks.Register(&Controls::ToolsIconRectangle, [this] { ToolsIconRectangleClick(); });
    // Each handler keeps a reference to its table entry, so the entries must outlive the
    // animations.
    for (const IconEntry& entry : IconTable)
        if (entry.FliesWithPanel)
            (ui.*entry.Flight)->onFinish = [this, &entry] { IconRectanglePathAnimationFinish(entry); };
}

void ToolPanel::ToolsIconRectangleClick() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    // Flipped before anything moves, because FlyIcons and the finish handlers read the new value.
    state.ToolsPanelOpen = !state.ToolsPanelOpen;
    if (state.ToolsPanelOpen) {
        m_cards.FlyCards(false);
        // The panel icons stand in front of the camera icon, which shares their slots.
        for (RectangleNode* icon : { ui.CameraIconRectangle, ui.SettingsIconRectangle, ui.ColoredHairIconRectangle,
                 ui.ColoredEyeIconRectangle, ui.BlackSkinIconRectangle })
            icon->bringToFront();
        m_context.LoadAsset(ui.ToolsIconRectangle->editFillBitmap(), assets::ToolsIconOpen);
    } else {
        // The colour controls do not fly, so closing hides them at once.
        for (Node* colourControl :
            std::initializer_list<Node*> { ui.BlackSkinTrackBar, ui.FaceSepiaTrackBar, ui.HueTrackBar, ui.ColorPanel })
            colourControl->setVisible(false);
        m_cards.FlyCards(true);
        m_context.LoadAsset(ui.ToolsIconRectangle->editFillBitmap(), assets::ToolsIconClosed);
    }
    // Runs on closing too: the icons have to be visible to fly back in, and their finish handlers
    // hide them afterwards.
    ShowPanelIcons();
    FlyIcons();
    m_context.RequestEffect(ClickEffect);
}

void ToolPanel::ShowPanelIcons() const
{
    const Controls& ui = m_context.controls;
    const bool cameraMode = m_context.state.CameraMode == CameraModeSwitch::On;
    ui.ColoredHairIconRectangle->setVisible(true);
    ui.SettingsIconRectangle->setVisible(true);
    ui.BlackSkinIconRectangle->setVisible(!cameraMode);
    ui.ColoredEyeIconRectangle->setVisible(!cameraMode);
    ui.TakePhotoIconRectangle->setVisible(cameraMode);
    ui.SavePictureIconRectangle->setVisible(PictureMayBeKept(m_context));
    ui.GalleryIconRectangle->setVisible(true);
    // The two camera icons stay hidden whether the panel opens or closes.
    ui.CameraIconRectangle->setVisible(false);
    ui.SwitchFrontAndBackCameraIconRectangle->setVisible(false);
}

void ToolPanel::FlyIcons() const
{
    const GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    const Node& tools = *ui.ToolsIconRectangle;
    const Node& layer = *ui.ToolsLayer3D;
    for (const IconEntry& entry : IconTable) {
        if (!entry.FliesWithPanel)
            continue;
        Node& icon = *(ui.*entry.Icon);
        PathAnimation& flight = *(ui.*entry.Flight);
        // A path's points are offsets from where the icon stands when its flight starts, in its own coordinates.
        const QPointF toolsCorner = icon.absoluteToLocal(tools.localToAbsolute({ 0, 0 }));
        AnimationPath& path = flight.path();
        path.clear();
        // With the tools corner 300 to the left of an unscaled icon at home, closing runs from (0,
        // 0) to (-300, 0). Once it stands there, opening runs from (0, 0) to (300, 0).
        if (state.ToolsPanelOpen) {
            const IconPressState& home = state.IconPress[static_cast<std::size_t>(entry.Id)];
            path.moveTo(toolsCorner);
            // Homes are kept in the tool layer's coordinates, so they go through absolute ones
            // into the icon's own.
            path.lineTo(icon.absoluteToLocal(layer.localToAbsolute({ home.HomeX, home.HomeY })));
        } else {
            path.moveTo({ 0, 0 });
            path.lineTo(toolsCorner);
        }
        // A hidden icon does not fly: in camera mode the skin and eye icons stay where they are, hidden.
        flight.start();
    }
}

void ToolPanel::IconRectanglePathAnimationFinish(const IconEntry& entry) const
{
    const GameState& state = m_context.state;
    (m_context.controls.*entry.Icon)->setVisible(state.ToolsPanelOpen && state.OverlayState == osPlay);
}

} // namespace velmora
