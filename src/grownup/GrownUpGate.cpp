/*
 * Leads from a held door to a question and from the right answer to what was asked for.
 * DoorMouseDown starts the hold, the timer measures it and calls AskQuestion, and
 * GateAnswerButtonClick acts on GateFor. The GameState carries the progress: GateAt is the stage
 * of the card, GateHeldDoor the door under the finger, GateFor the purpose. A hold can run while
 * the gate is still closed, so code that asks whether the gate is busy has to look at both GateAt
 * and GateHeldDoor. TakeCloseRequest uses the same path for closing the window.
 */
#include "grownup/GrownUpGate.h"

#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "game/IconClicks.h"
#include "game/IconTable.h"
#include "grownup/GateQuestion.h"
#include "grownup/GrownUpCorner.h"
#include "grownup/GrownUpLayout.h"
#include "grownup/GrownUpTexts.h"
#include "grownup/RestTime.h"
#include "platform/Nodes.h"

#include <algorithm>

namespace velmora {

namespace {

// How long a door is held before the question comes.
constexpr std::int64_t GateHoldMs = 3000;
constexpr qreal FullTurnDegrees = 360;

} // namespace

void GrownUpGate::Bind() const
{
    const Controls& ui = m_context.controls;
    const GrownUpControls& gate = ui.GrownUp;
    // The about icon keeps its own press and tap; the corner listens after them.
    m_context.clicks.RegisterPress(&Controls::AboutIconRectangle, [this] { DoorMouseDown(GateDoor::AboutIcon); });
    // No release is bound for the about icon; GateHoldTimerTimer notices it from the tap stopwatch
    // instead.
    m_context.clicks.RegisterAfterTap(&Controls::AboutIconRectangle, [this] { ShowAboutDoor(); });
    for (const GateDoor door : { GateDoor::Lock, GateDoor::Clock }) {
        Node& node = *DoorNode(door);
        node.onMouseDown = [this, door](Node&, const PointerEvent&) { DoorMouseDown(door); };
        node.onMouseUp = [this](Node&, const PointerEvent&) { DoorMouseUp(); };
        // Sliding off counts as letting go. When a release has already ended the hold, this second
        // call finds no held door and does nothing.
        node.onMouseLeave = [this](Node&) { DoorMouseUp(); };
    }
    for (std::size_t i = 0; i < gate.GateAnswerButtons.size(); ++i)
        gate.GateAnswerButtons[i]->onClick = [this, i](Node&) { GateAnswerButtonClick(i); };
    gate.GateVeilRectangle->onClick = [this](Node&) { CloseGateQuietly(); };
    gate.GateHoldTimer->onTimer = [this] { GateHoldTimerTimer(); };
}

// The result is null for GateDoor::None, so callers that dereference it first make sure that a
// door is named.
Node* GrownUpGate::DoorNode(GateDoor door) const
{
    const Controls& ui = m_context.controls;
    switch (door) {
    case GateDoor::AboutIcon:
        return ui.AboutIconRectangle;
    case GateDoor::Lock:
        return ui.GrownUp.GateLockRectangle;
    case GateDoor::Clock:
        return ui.GrownUp.RestClockRectangle;
    case GateDoor::None:
        break;
    }
    return nullptr;
}

void GrownUpGate::DoorMouseDown(GateDoor door) const
{
    GameState& state = m_context.state;
    // The first door pressed wins: a second finger neither restarts the time nor moves the ring.
    if (state.GateHeldDoor != GateDoor::None)
        return;
    switch (door) {
    case GateDoor::AboutIcon:
        // Only a press the icon took (the guard may drop one), and only on the about page.
        if (state.OverlayState != osAbout || state.GateAt != GateStage::Closed || state.PressedIcon != AboutIconId
            || !state.TapStopwatch.isRunning())
            return;
        state.GateFor = GatePurpose::Corner;
        break;
    case GateDoor::Lock:
        if (state.GateAt != GateStage::Locked)
            return;
        // GateFor stays untouched here, since ShowLockedGate has already noted what the lock
        // stands before. The other two doors have one fixed purpose each and set it themselves.
        break;
    case GateDoor::Clock:
        if (!state.Resting || state.GateAt != GateStage::Closed)
            return;
        state.GateFor = GatePurpose::Rest;
        break;
    case GateDoor::None:
        return;
    }
    const GrownUpControls& ui = m_context.controls.GrownUp;
    state.GateHeldDoor = door;
    state.GateHoldStartMs = m_context.clock.nowMs();
    m_context.LoadAsset(ui.GateRingTrackRectangle->editFillBitmap(), assets::GateRing);
    ui.GateRingPie->setFillBitmap(ui.GateRingTrackRectangle->fill().bitmap);
    // The pie may still show the fill of an earlier hold, so it is emptied before it becomes
    // visible.
    ui.GateRingPie->setEndAngle(ui.GateRingPie->startAngle());
    PlaceRing(m_context, *DoorNode(door));
    // The veil is brought to the front whenever the gate goes up, so the ring has to be raised
    // again for each hold. The pie comes second and thus lies over its track.
    for (Node* ring : std::initializer_list<Node*> { ui.GateRingTrackRectangle, ui.GateRingPie }) {
        ring->setVisible(true);
        ring->bringToFront();
    }
    ShowPlane();
    ui.GateHoldTimer->setEnabled(true);
}

// GateAt is left alone: after a hold on the lock that was too short, the gate is still locked and
// the lock can be held again.
void GrownUpGate::DoorMouseUp() const
{
    GameState& state = m_context.state;
    if (state.GateHeldDoor == GateDoor::None)
        return;
    state.GateHeldDoor = GateDoor::None;
    HideRing();
}

void GrownUpGate::HideRing() const
{
    const GrownUpControls& ui = m_context.controls.GrownUp;
    ui.GateHoldTimer->setEnabled(false);
    ui.GateRingTrackRectangle->setVisible(false);
    ui.GateRingPie->setVisible(false);
    ShowGrownUpLayerWhenUsed(m_context);
}

void GrownUpGate::ShowPlane() const
{
    PlaceGrownUpLayer(m_context);
    ShowGrownUpLayerWhenUsed(m_context);
}

void GrownUpGate::GateHoldTimerTimer() const
{
    GameState& state = m_context.state;
    const GateDoor door = state.GateHeldDoor;
    // The about icon's release belongs to its press protocol, which stops the tap stopwatch.
    const bool aboutLetGo = door == GateDoor::AboutIcon
        && (!state.TapStopwatch.isRunning() || state.PressedIcon != AboutIconId || state.OverlayState != osAbout);
    if (door == GateDoor::None || aboutLetGo) {
        DoorMouseUp();
        return;
    }
    const std::int64_t held = m_context.clock.nowMs() - state.GateHoldStartMs;
    const GrownUpControls& ui = m_context.controls.GrownUp;
    // The share comes from the clock and not from counted ticks, so late ticks do not lengthen the
    // hold. 1500 ms give 0.5 and a half ring; a last tick at 3040 ms would give 364.8 degrees
    // without the limit of 1.
    const double share = std::min(1.0, static_cast<double>(held) / GateHoldMs);
    ui.GateRingPie->setEndAngle(ui.GateRingPie->startAngle() + share * FullTurnDegrees);
    PlaceRing(m_context, *DoorNode(door));
    if (held < GateHoldMs)
        return;
    // The finger is usually still down at this point. With the door cleared, its later release
    // finds nothing held and leaves the question alone.
    state.GateHeldDoor = GateDoor::None;
    HideRing();
    AskQuestion();
}

void GrownUpGate::ShowLockedGate(GatePurpose purpose) const
{
    GameState& state = m_context.state;
    const GrownUpControls& ui = m_context.controls.GrownUp;
    state.GateFor = purpose;
    state.GateAt = GateStage::Locked;
    m_context.LoadAsset(ui.GateLockRectangle->editFillBitmap(), assets::GateLock);
    ui.GateQuestionText->setText(grownup_texts::HoldTheLock());
    // The answers may still be visible from an earlier question and must not be offered before the
    // lock has been held.
    for (ButtonNode* answer : ui.GateAnswerButtons)
        answer->setVisible(false);
    ui.GateVeilRectangle->setVisible(true);
    ui.GateVeilRectangle->bringToFront();
    PlaceGate(m_context);
    ShowPlane();
}

// The about icon and the clock lead here straight from the closed stage, without ShowLockedGate.
// That is why the lock picture, the veil and the placing are all set up again here. Each call
// draws a new question, so a wrong try does not help with the next one.
void GrownUpGate::AskQuestion() const
{
    GameState& state = m_context.state;
    const GrownUpControls& ui = m_context.controls.GrownUp;
    state.GateQuestion = MakeGateQuestion(m_context.devices.Random);
    state.GateAt = GateStage::Question;
    m_context.LoadAsset(ui.GateLockRectangle->editFillBitmap(), assets::GateLock);
    ui.GateQuestionText->setText(grownup_texts::GateQuestion(state.GateQuestion.First, state.GateQuestion.Second));
    for (std::size_t i = 0; i < ui.GateAnswerButtons.size(); ++i) {
        ui.GateAnswerButtons[i]->setText(QString::number(state.GateQuestion.Answers[i]));
        ui.GateAnswerButtons[i]->setVisible(true);
    }
    ui.GateVeilRectangle->setVisible(true);
    ui.GateVeilRectangle->bringToFront();
    PlaceGate(m_context);
    ShowPlane();
}

void GrownUpGate::GateAnswerButtonClick(std::size_t answer) const
{
    GameState& state = m_context.state;
    if (state.GateAt != GateStage::Question)
        return;
    const bool right = answer == state.GateQuestion.RightAnswer;
    // The gate closes before the purpose is carried out, and for a wrong answer just the same.
    // Closing leaves GateFor as it is, so the switch below can still read it.
    CloseGateQuietly();
    if (!right)
        return;
    switch (state.GateFor) {
    case GatePurpose::Corner:
        m_corner.Open();
        break;
    case GatePurpose::Close:
        // The pass has to be noted before the window is asked to close, because TakeCloseRequest
        // looks for it when the request arrives.
        state.GatePassedForClose = true;
        if (FormWindow* window = m_context.devices.Window)
            window->requestClose();
        break;
    case GatePurpose::Rest:
        m_rest.GivePlayBack();
        break;
    }
}

// Clearing the held door as well ends a hold that is still running, so its timer cannot bring up a
// question after the gate has gone.
void GrownUpGate::CloseGateQuietly() const
{
    GameState& state = m_context.state;
    state.GateAt = GateStage::Closed;
    state.GateHeldDoor = GateDoor::None;
    m_context.controls.GrownUp.GateVeilRectangle->setVisible(false);
    HideRing();
}

// The order of the tests decides the answer: a pass just earned comes first, then a gate or hold
// in progress, then the open corner, then the kiosk's lock, and the rest last. With LockClosing
// on, even a resting child's window therefore gets the gate instead of closing at once.
CloseAnswer GrownUpGate::TakeCloseRequest() const
{
    GameState& state = m_context.state;
    if (state.GatePassedForClose) {
        // The pass is used up by one request, so the next close is asked about again.
        state.GatePassedForClose = false;
        return CloseAnswer::AsUsual;
    }
    if (state.GateAt != GateStage::Closed || state.GateHeldDoor != GateDoor::None) {
        // In the kiosk a repeated close request leaves the gate and a running hold as they are.
        // Otherwise the gate gives way and the request goes on through the tests below.
        if (state.LockClosing)
            return CloseAnswer::Refuse;
        CloseGateQuietly();
    }
    // A grown-up in the corner has passed the gate already: the corner goes, and the close takes its usual way.
    if (state.OverlayState == osGrownUp) {
        m_corner.Close();
        return CloseAnswer::AsUsual;
    }
    if (state.LockClosing) {
        ShowLockedGate(GatePurpose::Close);
        return CloseAnswer::Refuse;
    }
    return state.Resting ? CloseAnswer::CloseNow : CloseAnswer::AsUsual;
}

void GrownUpGate::ShowAboutDoor() const
{
    const Controls& ui = m_context.controls;
    // This runs after any tap on the about icon, so it first checks that the about page is really
    // the one showing.
    if (m_context.state.OverlayState != osAbout)
        return;
    PlaceAboutDoor(m_context);
    ui.AboutIconRectangle->setVisible(true);
    ui.AboutIconRectangle->bringToFront();
}

void GrownUpGate::Relayout() const
{
    const GameState& state = m_context.state;
    PlaceGrownUpLayer(m_context);
    PlaceGate(m_context);
    // While the about icon is held it is not moved away from under the finger. The ring is placed
    // last, around wherever the held door now stands.
    if (state.OverlayState == osAbout && state.GateHeldDoor != GateDoor::AboutIcon)
        ShowAboutDoor();
    if (state.GateHeldDoor != GateDoor::None)
        PlaceRing(m_context, *DoorNode(state.GateHeldDoor));
}

} // namespace velmora
