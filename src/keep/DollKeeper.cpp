#include "keep/DollKeeper.h"

#include "dressup/ItemCards.h"
#include "dressup/OutfitDresser.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "game/IconTable.h"
#include "game/InputGuards.h"
#include "game/LayoutConstants.h"
#include "game/SoundNames.h"
#include "keep/KeepControls.h"
#include "keep/KeepDesign.h"
#include "keep/KeepIconPlaces.h"
#include "keep/OutfitHistory.h"
#include "keep/SurpriseOutfit.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"
#include "platform/animations/FloatAnimation.h"
#include "platform/animations/PathAnimation.h"

namespace velmora {

namespace {

// An icon with no step its way is shown faint.
constexpr double DimmedOpacity = 0.35;
// The die's turn per tick of its roll, in degrees, and how far it hops up and down with it.
constexpr double DiceTurnPerTick = 48;
constexpr double DiceHopScale = 0.15;

bool CardsFlying(const ItemCards& cards)
{
    bool flying = false;
    cards.ForEachCard([&flying](Layer3DNode& card, int) {
        if (const FloatAnimation* flight = ItemCards::CardFlight(card, QStringLiteral("Position.X")))
            flying = flying || flight->enabled();
    });
    return flying;
}

bool PanelFlying(const Controls& ui)
{
    for (const IconEntry& entry : IconTable)
        if (entry.FliesWithPanel && (ui.*entry.Flight)->running())
            return true;
    return false;
}

void ShowIcon(RectangleNode& icon, bool shown, bool ready)
{
    icon.setVisible(shown);
    icon.setHitTest(shown && ready);
    icon.setOpacity(ready ? 1 : DimmedOpacity);
}

} // namespace

void DollKeeper::Bind() const
{
    const auto bindIcon = [this](RectangleNode& icon, bool (DollKeeper::*action)() const) {
        icon.onMouseDown = [this](Node& sender, const PointerEvent&) { IconMouseDown(sender); };
        icon.onMouseUp
            = [this, action](Node& sender, const PointerEvent& event) { IconMouseUp(sender, event, action); };
        icon.onMouseLeave = [this](Node& sender) { IconMouseLeave(sender); };
    };
    bindIcon(*m_keep.UndoIconRectangle, &DollKeeper::Undo);
    bindIcon(*m_keep.RedoIconRectangle, &DollKeeper::Redo);
    bindIcon(*m_keep.DiceIconRectangle, &DollKeeper::RollDice);
    m_keep.DiceRollTimer->onTimer = [this] { DiceRollTimerTimer(); };
    m_keep.KeepIconsTimer->onTimer = [this] { KeepIconsTimerTimer(); };
}

void DollKeeper::LoadIconPictures() const
{
    m_context.LoadAsset(m_keep.UndoIconRectangle->editFillBitmap(), assets::UndoIcon);
    m_context.LoadAsset(m_keep.RedoIconRectangle->editFillBitmap(), assets::RedoIcon);
    m_context.LoadAsset(m_keep.DiceIconRectangle->editFillBitmap(), assets::DiceIcon);
}

void DollKeeper::PlaceIcons() const
{
    PlaceKeepIcons(m_context, m_keep);
}

void DollKeeper::DollChanged() const
{
    GameState& state = m_context.state;
    if (!state.KeptOutfit)
        m_keep.KeepIconsTimer->setEnabled(true);
    RecordOutfit(state, WornOutfit(m_context));
    KeepIconsTimerTimer();
}

bool DollKeeper::KeyDown(GameKey key) const
{
    switch (key) {
    case GameKey::Undo:
        Undo();
        return true;
    case GameKey::Redo:
        Redo();
        return true;
    case GameKey::Escape:
    case GameKey::Enter:
    case GameKey::Back:
    case GameKey::Save:
        break;
    }
    return false;
}

bool DollKeeper::DollMayChange() const
{
    const GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    return state.OverlayState == osPlay && !state.GalleryOpen && state.KeptOutfit && !IsBusy(ui) && state.DiceRollTicks == 0
        && !PanelFlying(ui) && !CardsFlying(m_cards);
}

bool DollKeeper::Undo() const
{
    GameState& state = m_context.state;
    if (!DollMayChange())
        return false;
    const auto back = StepBack(state, WornOutfit(m_context));
    if (!back)
        return false;
    m_dresser.PutOn(*back, Dressing::Changes);
    state.KeptOutfit = WornOutfit(m_context);
    KeepIconsTimerTimer();
    return true;
}

bool DollKeeper::Redo() const
{
    GameState& state = m_context.state;
    if (!DollMayChange())
        return false;
    const auto forward = StepForward(state, WornOutfit(m_context));
    if (!forward)
        return false;
    m_dresser.PutOn(*forward, Dressing::Changes);
    state.KeptOutfit = WornOutfit(m_context);
    KeepIconsTimerTimer();
    return true;
}

bool DollKeeper::RollDice() const
{
    if (!DollMayChange())
        return false;
    m_context.state.DiceRollTicks = 1;
    m_keep.DiceRollTimer->setEnabled(true);
    m_context.RequestEffect(DiceRattleEffect);
    return true;
}

void DollKeeper::DiceRollTimerTimer() const
{
    GameState& state = m_context.state;
    RectangleNode& die = *m_keep.DiceIconRectangle;
    if (state.DiceRollTicks < DiceRollTicks) {
        die.setRotationAngle(state.DiceRollTicks * DiceTurnPerTick);
        die.setScale(1 + DiceHopScale * (state.DiceRollTicks % 2));
        ++state.DiceRollTicks;
        return;
    }
    m_keep.DiceRollTimer->setEnabled(false);
    state.DiceRollTicks = 0;
    die.setRotationAngle(0);
    die.setScale(1);
    RandomSource* random = m_context.devices.Random;
    // The roll began in play; a question or an overlay that came up meanwhile keeps the doll as she is.
    if (!random || state.OverlayState != osPlay)
        return;
    const Outfit worn = WornOutfit(m_context);
    m_dresser.PutOn(SurpriseOutfit(worn, state, *random, state.CameraMode == CameraModeSwitch::On), Dressing::Changes);
    DollChanged();
}

void DollKeeper::KeepIconsTimerTimer() const
{
    const GameState& state = m_context.state;
    const bool shown = state.OverlayState == osPlay && state.KeptOutfit.has_value();
    ShowIcon(*m_keep.UndoIconRectangle, shown, !state.UndoOutfits.empty());
    ShowIcon(*m_keep.RedoIconRectangle, shown, !state.RedoOutfits.empty());
    ShowIcon(*m_keep.DiceIconRectangle, shown, true);
}

void DollKeeper::IconMouseDown(Node& icon) const
{
    GameState& state = m_context.state;
    if (!PressGuard(state))
        return;
    state.KeepIconHeld = true;
    // A 2D control grows from its top-left corner: moving it back by the growth keeps its centre in place.
    const QPointF centre(icon.x() + icon.width() / 2, icon.y() + icon.height() / 2);
    icon.setScale(layout::PressedScale);
    icon.setPosition({ centre.x() - icon.width() / 2 * layout::PressedScale,
        centre.y() - icon.height() / 2 * layout::PressedScale });
}

void DollKeeper::IconMouseUp(Node& icon, const PointerEvent& event, bool (DollKeeper::*action)() const) const
{
    GameState& state = m_context.state;
    // Taken before the icon shrinks back: the finger is judged against the icon it pressed.
    const bool overIcon = icon.containsLocal(event.local);
    if (!state.KeepIconHeld)
        return;
    IconMouseLeave(icon);
    if (overIcon && TapGuard(state))
        (this->*action)();
}

void DollKeeper::IconMouseLeave(Node& icon) const
{
    GameState& state = m_context.state;
    if (!state.KeepIconHeld)
        return;
    state.KeepIconHeld = false;
    ReleaseGuard(state);
    icon.setScale(1);
    PlaceIcons();
}

} // namespace velmora
