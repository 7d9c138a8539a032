#include "dressup/StartScreen.h"

#include "audio/GameAudio.h"
#include "audio/TalkingLips.h"
#include "dressup/CardChoice.h"
#include "dressup/DollLayers.h"
#include "dressup/HandPointerHelp.h"
#include "dressup/ItemCards.h"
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
int RestoredNumber(GameState& state, ItemCategory category, int& selection, int notRestored, int fallback)
{
    if (selection - state.ItemCatalogue[category].First == notRestored)
        selection = state.ItemCatalogue[category].First + fallback;
    return CategoryNumberOrFirst(state.ItemCatalogue, category, selection);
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
        if (start.height() > state.StartImageMaxSize)
            state.StartImageGrowing = false;
        factor = PulseGrowth;
    } else if (start.width() < state.StartImageMinSize) {
        state.StartImageGrowing = true;
    }
    start.setSize(start.width() * factor, start.height() * factor);
    start.setPosition({ state.DollWidth * layout::LipsCentreX - start.width() / 2,
        state.DollHeight * layout::LipsCentreY - start.height() / 2 });
}

void StartScreen::StartImageMouseDown() const
{
    GameState& state = m_context.state;
    if (state.PressStopwatch.elapsedMilliseconds() < std::int64_t { state.TapWindowMs })
        return;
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

    RestoreHairstyle();
    RestoreAccessories();
    ui.HairImageViewer->setBitmap(state.StartHairBitmap);
    ui.ColoredHairRectangle->setFillBitmap(state.StartHairBitmap);
    // Both layers share its pixels now; the work bitmap itself is not read again.
    state.StartHairBitmap = Bitmap();
    ui.FaceRectangle->setFillBitmap(state.BodyBitmap);
    m_context.LoadAsset(ui.BackgroundImage3D->editBitmap(), assets::Background);
    m_context.LoadAsset(state.BodyWhiteBitmap, assets::BodyWhite);
    RestoreDress();
    ShowDoll();

    m_audio.StartMusic();
    m_audio.PrepareEffectPlayer();
    PlayLips(ui);
    m_context.RequestEffect(KissEffect);

    m_cards.CreateCards();
    m_cardChoice.BindCards();
    m_context.LayOutAgain();
    m_help.StartHelp();
    m_context.LayOutAgain();
    ApplyVisibilityRules(m_context);
}

void StartScreen::RestoreHairstyle() const
{
    GameState& state = m_context.state;
    const int number = RestoredNumber(
        state, icHairstyle, state.SelectedHairstyle, catalogue::SpecialHairstyle, catalogue::DefaultHairstyle);
    m_context.LoadAsset(state.StartHairBitmap,
        ItemPictureName(CategoryPictureStem(icHairstyle), number, QString::fromLatin1(catalogue::SuffixBig)));
}

void StartScreen::RestoreAccessories() const
{
    GameState& state = m_context.state;
    const std::pair<ItemCategory, int> worn[] = { { icMask, state.SelectedMask }, { icMakeup, state.SelectedMakeup },
        { icHat, state.SelectedHat }, { icEarrings, state.SelectedEarrings }, { icNecklace, state.SelectedNecklace } };
    for (const auto& [category, selection] : worn)
        if (selection != -1)
            LoadItemIntoLayer(m_context, *ItemLayer(m_context.controls, category), category,
                CategoryNumberOrFirst(state.ItemCatalogue, category, selection));
}

void StartScreen::RestoreDress() const
{
    GameState& state = m_context.state;
    const int number
        = RestoredNumber(state, icDress, state.SelectedDress, catalogue::CostumeDress, catalogue::DefaultDress);
    LoadItemIntoLayer(m_context, *m_context.controls.DressRectangle, icDress, number);
    state.ShownDress = state.SelectedDress;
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
