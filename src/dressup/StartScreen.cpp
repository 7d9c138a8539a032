/*
 * Pulses the start image over the doll's lips until it is tapped, then brings up the dressed doll.
 * The timer handler scales and recentres the image, keeping its direction in the GameState. The
 * click handler stops that timer, loads the base pictures, has the dresser put on the restored
 * outfit, and only then builds the cards and starts the help.
 */
#include "dressup/StartScreen.h"

#include "audio/GameAudio.h"
#include "audio/TalkingLips.h"
#include "dressup/CardChoice.h"
#include "dressup/DollLayers.h"
#include "dressup/HandPointerHelp.h"
#include "dressup/ItemCards.h"
#include "dressup/OutfitDresser.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

constexpr double PulseGrowth = 1.05;
constexpr double PulseShrink = 0.95;

// A selection that is remembered but does not come back at the start is replaced by the category's default.
int Restored(const GameState& state, ItemCategory category, int selection, int notRestored, int fallback)
{
    // Selections count across the whole catalogue, so the category's first number is taken off
    // before comparing: with First 20, notRestored 5 and fallback 2, selection 25 becomes 22 and
    // 23 stays 23.
    const int first = state.ItemCatalogue[category].First;
    return selection - first == notRestored ? first + fallback : selection;
}

} // namespace

void StartScreen::Bind() const
{
    const Controls& ui = m_context.controls;
    ui.StartImageTimer->onTimer = [this] { StartImageTimerTimer(); };
    ui.StartImage->onMouseDown = [this](Node&, const PointerEvent&) { StartImageMouseDown(); };
}

void StartScreen::BindStartImageClick() const
{
    m_context.controls.StartImage->onClick = [this](Node&) { StartImageClick(); };
}

void StartScreen::StartImageTimerTimer() const
{
    GameState& state = m_context.state;
    ImageNode& start = *m_context.controls.StartImage;
    double factor = PulseShrink;
    if (state.StartImageGrowing) {
        // The limit is tested before scaling, so the tick that finds it passed still grows once
        // more: with a maximum of 200, 204 becomes about 214 and shrinking starts on the next
        // tick.
        if (start.height() > state.StartImageMaxSize)
            state.StartImageGrowing = false;
        factor = PulseGrowth;
    } else if (start.width() < state.StartImageMinSize) {
        state.StartImageGrowing = true;
    }
    start.setSize(start.width() * factor, start.height() * factor);
    // Reads the size just set, so this must follow setSize to keep the image centred on the lips.
    start.setPosition({ state.DollWidth * layout::LipsCentreX - start.width() / 2,
        state.DollHeight * layout::LipsCentreY - start.height() / 2 });
}

void StartScreen::StartImageMouseDown() const
{
    GameState& state = m_context.state;
    if (state.PressStopwatch.elapsedMilliseconds() < std::int64_t { state.TapWindowMs })
        return;
    // Presses inside the window do not restart it: with 300 ms, presses at 0, 200 and 350 restart
    // it at 0 and 350.
    state.PressStopwatch.restart();
}

void StartScreen::StartImageClick() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.OverlayState = osPlay;
    state.CameraMode = CameraModeSwitch::Off;

    ui.StartImage->setHitTest(false);
    ui.StartImage->setVisible(false);
    ui.StartImageTimer->setEnabled(false);
    ui.ToolsIconRectangle->setHitTest(false);
    m_cards.EnableCardInput(false);
    ArrangeDollLayers(ui);

    ui.FaceRectangle->setFillBitmap(state.BodyBitmap);
    m_context.LoadAsset(ui.BackgroundImage3D->editBitmap(), assets::Background);
    m_context.LoadAsset(state.BodyWhiteBitmap, assets::BodyWhite);
    // At the start PutOn returns before the visibility rules, lips and kiss, so this method does
    // those itself further down.
    m_dresser.PutOn(RestoredOutfit(), Dressing::AtStart);
    ShowDoll();

    m_audio.StartMusic();
    m_audio.PrepareEffectPlayer();
    PlayLips(ui);
    m_context.RequestEffect(KissEffect);

    m_cards.CreateCards();
    // The handlers go on the cards' pictures, which CreateCards has to build first.
    m_cardChoice.BindCards();
    m_context.LayOutAgain();
    m_help.StartHelp();
    m_context.LayOutAgain();
    ApplyVisibilityRules(m_context);
    // The doll as she starts is where the undo history begins.
    m_context.DollChanged();
}

Outfit StartScreen::RestoredOutfit() const
{
    const GameState& state = m_context.state;
    Outfit outfit = WornOutfit(m_context);
    outfit.Hairstyle = Restored(
        state, icHairstyle, state.SelectedHairstyle, catalogue::SpecialHairstyle, catalogue::DefaultHairstyle);
    outfit.Dress = Restored(state, icDress, state.SelectedDress, catalogue::CostumeDress, catalogue::DefaultDress);
    // Left true, this would make PutOnDress load the special hairstyle's dress instead of the one
    // chosen above.
    outfit.SpecialDressShown = false;
    return outfit;
}

void StartScreen::ShowDoll() const
{
    const Controls& ui = m_context.controls;
    for (Node* shown : std::initializer_list<Node*> { ui.HairImageViewer, ui.FaceRectangle, ui.DressRectangle,
             ui.EyesRectangle, ui.LipsRectangle, ui.ToolsIconRectangle })
        shown->setVisible(true);
    for (Node* hidden :
        std::initializer_list<Node*> { ui.ColoredHairRectangle, ui.ColoredEyesRectangle, ui.BlackSkinRectangle })
        hidden->setVisible(false);
}

} // namespace velmora
