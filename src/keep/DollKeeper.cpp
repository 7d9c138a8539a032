/*
 * Moves the doll between outfits by undo, redo or the dice, and keeps the three icons in step with
 * the history in the GameState. Each way in first passes DollMayChange, so that no step starts in
 * the middle of another movement. Undo and redo step through the recorded outfits, while a
 * finished roll goes through DollChanged and so is recorded like a choice of the child's.
 * DollChanged has to run once before any of them works, since they need a KeptOutfit.
 */
#include "keep/DollKeeper.h"

#include "dressup/ItemCards.h"
#include "dressup/OutfitDresser.h"
#include "game/GameContext.h"
#include "game/IconClicks.h"
#include "game/IconTable.h"
#include "game/InputGuards.h"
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

// Judges a card by its horizontal flight alone; a card without one counts as at rest.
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

// A hidden icon takes no press even when ready, and a shown one without a step stays visible but
// lets presses by.
void ShowIcon(RectangleNode& icon, bool shown, bool ready)
{
    icon.setVisible(shown);
    icon.setHitTest(shown && ready);
    icon.setOpacity(ready ? 1 : DimmedOpacity);
}

} // namespace

void DollKeeper::Bind() const
{
    IconClicks& clicks = m_context.clicks;
    clicks.Register(&Controls::UndoIconRectangle, [this] { Undo(); });
    clicks.Register(&Controls::RedoIconRectangle, [this] { Redo(); });
    clicks.Register(&Controls::DiceIconRectangle, [this] { RollDice(); });
    m_keep.DiceRollTimer->onTimer = [this] { DiceRollTimerTimer(); };
    m_keep.KeepIconsTimer->onTimer = [this] { KeepIconsTimerTimer(); };
}

void DollKeeper::PlaceIcons() const
{
    PlaceKeepIcons(m_context);
}

void DollKeeper::DollChanged() const
{
    GameState& state = m_context.state;
    // Tested before the recording, while an empty KeptOutfit still marks the first call. From then
    // on the timer keeps the icons up to date.
    if (!state.KeptOutfit)
        m_keep.KeepIconsTimer->setEnabled(true);
    RecordOutfit(state, WornOutfit(m_context));
    // Called directly so that the arrows change at once rather than at the next tick.
    KeepIconsTimerTimer();
}

// Undo and redo keys count as handled even when no step was taken; the other keys are left to the
// caller.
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
    // DiceRollTicks is 0 only at rest, so a roll under way blocks undo, redo and a second roll.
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
    // Taken from the doll after dressing, so that KeptOutfit matches what she really wears.
    // DollChanged is not called, as a step through the history must not be recorded as a new one.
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
    // Counting from 1 marks the roll as begun before the first tick, so a second tap is refused
    // straight away.
    m_context.state.DiceRollTicks = 1;
    m_keep.DiceRollTimer->setEnabled(true);
    m_context.RequestEffect(DiceRattleEffect);
    return true;
}

void DollKeeper::DiceRollTimerTimer() const
{
    GameState& state = m_context.state;
    RectangleNode& die = *m_context.controls.DiceIconRectangle;
    // Tick 1 turns the die to 48 degrees at scale 1.15, tick 2 to 96 degrees at scale 1, and so on
    // in turn.
    if (state.DiceRollTicks < DiceRollTicks) {
        die.setRotationAngle(state.DiceRollTicks * DiceTurnPerTick);
        die.setScale(1 + DiceHopScale * (state.DiceRollTicks % 2));
        ++state.DiceRollTicks;
        return;
    }
    // The die is put to rest before the checks below, so that a roll which ends without a surprise
    // still leaves it upright and free to roll again.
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
    const Controls& ui = m_context.controls;
    // Checked at each tick, so the icons follow an overlay that opens or closes without being
    // told.
    const bool shown = state.OverlayState == osPlay && state.KeptOutfit.has_value();
    ShowIcon(*ui.UndoIconRectangle, shown, !state.UndoOutfits.empty());
    ShowIcon(*ui.RedoIconRectangle, shown, !state.RedoOutfits.empty());
    ShowIcon(*ui.DiceIconRectangle, shown, true);
}

} // namespace velmora
