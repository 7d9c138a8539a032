/*
 * Connects the icons of the icon table to their pointer handlers and carries a press from growth
 * to release. An accepted press notes its icon in PressedIcon, saves home and centre in that
 * icon's record, and takes hit testing from the rest of the tool layer; the release gives this
 * back. Drag and release handlers compare PressedIcon with their own row, so events of another
 * icon are dropped. The sound icon goes by its own held flag instead. Clicks take a separate path,
 * through the row's tap rule to the registered action.
 */
#include "icons/IconButtons.h"

#include "audio/GameAudio.h"
#include "dressup/ItemCards.h"
#include "game/GameContext.h"
#include "game/IconTable.h"
#include "game/InputGuards.h"
#include "game/LayoutConstants.h"
#include "game/ToolLayerInput.h"
#include "layout/DialogIcons.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

IconPressState& Record(GameState& state, int id)
{
    // The id is used as an index as it stands, so each id in the icon table needs its own slot in
    // IconPress.
    return state.IconPress[static_cast<std::size_t>(id)];
}

// Where the icon's centre stands, its size taken at its present scale.
QPointF ScaledCentre(const Node& icon)
{
    return { icon.width() / 2 * icon.scale().x() + icon.x(), icon.height() / 2 * icon.scale().y() + icon.y() };
}

} // namespace

void IconButtons::Bind() const
{
    const Controls& ui = m_context.controls;
    // The handlers keep a reference to the row, not a copy, so the table must outlive them.
    for (const IconEntry& entry : IconTable) {
        Node& icon = *(ui.*entry.Icon);
        switch (entry.Press) {
        case IconPressKind::Full:
            icon.onMouseDown = [this, &entry](Node& sender, const PointerEvent& event) {
                IconRectangleMouseDown(entry, sender, event);
            };
            icon.onMouseMove = [this, &entry](Node& sender, const PointerEvent& event) {
                IconRectangleMouseMove(entry, sender, event);
            };
            icon.onMouseUp = [this, &entry](Node& sender, const PointerEvent&) { IconRectangleMouseUp(entry, sender); };
            icon.onMouseLeave = [this, &entry](Node& sender) { IconRectangleMouseLeave(entry, sender); };
            break;
        // No move handler is bound for this kind, so an answer icon cannot be dragged.
        case IconPressKind::Answer:
            icon.onMouseDown = [this, &entry](Node& sender, const PointerEvent& event) {
                IconRectangleMouseDown(entry, sender, event);
            };
            icon.onMouseUp = [this, &entry](Node& sender, const PointerEvent& event) {
                AnswerIconRectangleMouseUp(entry, sender, event);
            };
            icon.onMouseLeave = [this, &entry](Node& sender) { AnswerIconRectangleMouseLeave(entry, sender); };
            break;
        // No leave handler here: the icon stays grown until its mouse-up, even when the finger
        // slides off.
        case IconPressKind::Reduced:
            icon.onMouseDown
                = [this](Node& sender, const PointerEvent& event) { SoundMuteIconRectangleMouseDown(sender, event); };
            icon.onMouseUp = [this](Node& sender, const PointerEvent&) { SoundMuteIconRectangleMouseUp(sender); };
            break;
        case IconPressKind::None:
            break;
        }
        // AfterTap runs whether or not the tap rule let the click through, because
        // IconRectangleClick reports nothing back.
        if (entry.Tap != IconTapRule::NoClick)
            icon.onClick = [this, &entry](Node& sender) {
                IconRectangleClick(entry, sender);
                m_context.clicks.AfterTap(RowOf(entry));
            };
    }
}

void IconButtons::IconRectangleClick(const IconEntry& entry, const Node& icon) const
{
    const GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    switch (entry.Tap) {
    case IconTapRule::NoClick:
        return;
    case IconTapRule::TapTest:
        if (!IconTapTest(state, ui) || (entry.FliesWithPanel && IconInFlight(ui, icon)))
            return;
        break;
    case IconTapRule::NotBusy:
        if (IsBusy(ui))
            return;
        break;
    case IconTapRule::Always:
        break;
    }
    m_context.clicks.Click(RowOf(entry));
}

void IconButtons::IconRectangleMouseDown(const IconEntry& entry, Node& icon, const PointerEvent& event) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    // A refused press must return before anything changes: PressedIcon and the saved home still
    // belong to the last accepted one.
    if (!PressGuard(state))
        return;
    state.PressedIcon = entry.Id;
    if (entry.Icon == &Controls::ToolsIconRectangle)
        m_cards.EnableCardInput(false);
    if (entry.TogglesLips)
        ui.LipsRectangle->setHitTest(false);
    icon.bringToFront();
    SetToolLayerHitTest(ui, &icon, false);
    Grow(entry.Id, icon, event);
    m_context.clicks.Pressed(RowOf(entry));
}

void IconButtons::Grow(int id, Node& icon, const PointerEvent& event) const
{
    GameState& state = m_context.state;
    IconPressState& record = Record(state, id);
    // Example for a scale of 4/3: an icon 90 wide at x 100 has its centre at 145. Grown it is 120
    // wide, so it moves to 145 - 60 = 85, while HomeX keeps 100.
    record.CentreX = static_cast<float>(icon.width() / 2 + icon.x());
    record.CentreY = static_cast<float>(icon.height() / 2 + icon.y());
    icon.setScale(layout::PressedScale);
    // Home is read before the shift below. Read after it, each press and release would move the
    // icon up and to the left.
    record.HomeX = static_cast<float>(icon.x());
    record.HomeY = static_cast<float>(icon.y());
    // A 2D control grows from its top-left corner: moving it back by the growth keeps its centre in place.
    icon.setPosition({ record.CentreX - icon.width() / 2 * icon.scale().x(),
        record.CentreY - icon.height() / 2 * icon.scale().y() });
    // The press point is in the icon's own coordinates, the same ones the move handler subtracts
    // it from.
    state.PressX = static_cast<float>(event.local.x());
    state.PressY = static_cast<float>(event.local.y());
    // Cleared for each press; a drag left over from an earlier one would keep the release from
    // going home.
    record.Dragged = false;
}

void IconButtons::IconRectangleMouseMove(const IconEntry& entry, Node& icon, const PointerEvent& event) const
{
    GameState& state = m_context.state;
    if (!entry.Drags || state.PressedIcon != entry.Id || !event.leftButtonHeld)
        return;
    // Set before the bounds are tested, so a refused move also counts as a drag. The release then
    // settles the icon around its current centre instead of sending it home.
    Record(state, entry.Id).Dragged = true;
    // The bounds use the unscaled size: the grown icon may stand out past the right and bottom edges.
    const double dx = event.local.x() - state.PressX;
    // One axis out of bounds refuses the whole step: at x 20 a dx of -25 would give -5, so the
    // icon does not move vertically either.
    if (icon.width() + icon.x() + dx > state.ViewWidth || icon.x() + dx < 0)
        return;
    const double dy = event.local.y() - state.PressY;
    if (icon.height() + icon.y() + dy > state.ViewHeight || icon.y() + dy < 0)
        return;
    icon.setPosition({ icon.x() + dx, icon.y() + dy });
}

void IconButtons::IconRectangleMouseUp(const IconEntry& entry, Node& icon) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    if (state.PressedIcon != entry.Id)
        return;
    ReleaseGuard(state);
    SetToolLayerHitTest(ui, &icon, true);
    IconPressState& record = Record(state, entry.Id);
    // Must be read while the icon is still grown. At x 85, 90 wide and scaled by 4/3, the centre
    // is 60 + 85 = 145; after the scale is back at 1 the same sum would give 130.
    const QPointF centre = ScaledCentre(icon);
    record.CentreX = static_cast<float>(centre.x());
    record.CentreY = static_cast<float>(centre.y());
    icon.setScale(1);
    if (record.Dragged)
        icon.setPosition({ record.CentreX - icon.width() / 2, record.CentreY - icon.height() / 2 });
    else
        icon.setPosition({ record.HomeX, record.HomeY });
    // Makes the resting place the new home, which after a drag is where the icon was dropped, and
    // brings the centre in line with it.
    if (entry.KeepsHome) {
        record.HomeX = static_cast<float>(icon.x());
        record.HomeY = static_cast<float>(icon.y());
        record.CentreX = static_cast<float>(record.HomeX + icon.width() / 2);
        record.CentreY = static_cast<float>(record.HomeY + icon.height() / 2);
    }
    if (entry.TogglesLips)
        ui.LipsRectangle->setHitTest(true);
    // Cards inside the closed-up tools icon stay out of reach, also when a later leave repeats these steps.
    if (entry.Icon == &Controls::ToolsIconRectangle)
        m_cards.EnableCardInput(!state.ToolsPanelOpen);
}

bool IconButtons::LetAnswerIconGo(const IconEntry& entry, Node& icon) const
{
    GameState& state = m_context.state;
    // False tells the callers that this icon was not the pressed one, so they neither answer nor
    // place anything.
    if (state.PressedIcon != entry.Id)
        return false;
    ReleaseGuard(state);
    SetToolLayerHitTest(m_context.controls, &icon, true);
    if (entry.Id == NoIconId) {
        IconPressState& record = Record(state, entry.Id);
        const QPointF centre = ScaledCentre(icon);
        record.CentreX = static_cast<float>(centre.x());
        record.CentreY = static_cast<float>(centre.y());
    }
    // Resets the scale only. The corner keeps the offset Grow gave it until the icon is placed
    // again, which the leave handler asks for right after this.
    icon.setScale(1);
    return true;
}

void IconButtons::IconRectangleMouseLeave(const IconEntry& entry, Node& icon) const
{
    if (m_context.state.TapStopwatch.isRunning())
        IconRectangleMouseUp(entry, icon);
}

void IconButtons::AnswerIconRectangleMouseUp(const IconEntry& entry, Node& icon, const PointerEvent& event) const
{
    // Taken before the icon shrinks back: the finger is judged against the icon it pressed.
    const bool overIcon = icon.containsLocal(event.local);
    // LetAnswerIconGo has to stand first: the icon must shrink and free the tool layer even when a
    // running transition then blocks the answer.
    if (!LetAnswerIconGo(entry, icon) || IsBusy(m_context.controls))
        return;
    // A finger that slid off its answer has changed its mind, as it has on any other icon.
    if (!overIcon)
        return;
    if (entry.Id == YesIconId) {
        m_answers.YesIconRectangleMouseUp();
        // Runs after the answer, so the placement sees the state the answer left behind. It goes
        // through LetAnswerIconGo again and places the icons only if PressedIcon still names this
        // one.
        AnswerIconRectangleMouseLeave(entry, icon);
    } else {
        m_answers.NoIconRectangleMouseUp();
    }
}

void IconButtons::AnswerIconRectangleMouseLeave(const IconEntry& entry, Node& icon) const
{
    if (LetAnswerIconGo(entry, icon))
        PlaceAnswerIconsAfterRelease(m_context);
}

void IconButtons::SoundMuteIconRectangleMouseDown(Node& icon, const PointerEvent& event) const
{
    GameState& state = m_context.state;
    // With a window of 300 ms, a press 250 ms after the last accepted one is dropped, and one at
    // exactly 300 ms is taken.
    if (state.PressStopwatch.elapsedMilliseconds() < std::int64_t { state.TapWindowMs })
        return;
    state.PressStopwatch.restart();
    // Tells the release that Grow has saved a home for this press.
    state.SoundMuteIconHeld = true;
    icon.bringToFront();
    // Slot 0 is the sound icon's record; the release must read the same slot.
    Grow(0, icon, event);
}

void IconButtons::SoundMuteIconRectangleMouseUp(Node& icon) const
{
    GameState& state = m_context.state;
    // A dropped press recorded no home: going "home" then would send the icon to wherever the record last pointed.
    if (!state.SoundMuteIconHeld)
        return;
    // Cleared at once, so a second release without a new press finds nothing to do.
    state.SoundMuteIconHeld = false;
    ReleaseGuard(state);
    icon.setScale(1);
    const IconPressState& record = Record(state, 0);
    // Goes home without asking Dragged, since no move handler is bound for this kind.
    icon.setPosition({ record.HomeX, record.HomeY });
}

} // namespace velmora
