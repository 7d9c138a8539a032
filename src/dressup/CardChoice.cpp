#include "dressup/CardChoice.h"

#include "dressup/DollLayers.h"
#include "dressup/HandPointerHelp.h"
#include "dressup/ItemCards.h"
#include "dressup/OutfitDresser.h"
#include "dressup/OutfitRules.h"
#include "game/GameContext.h"
#include "game/InputGuards.h"
#include "game/LayoutConstants.h"
#include "game/ToolLayerInput.h"
#include "platform/Nodes.h"

#include <cmath>
#include <optional>

namespace velmora {

namespace {

// Pointer travel before a drag picks its axis, and the lead the other axis needs to take over.
constexpr float DragAxisThreshold = 5;
constexpr float DragAxisSwitchThreshold = 25;
// The arrow cards keep at least this much of the view between them and its far edges.
constexpr double DragEdgeMargin = 40;

constexpr int NoDragAxis = 0;
constexpr int DragAcross = 1;
constexpr int DragUpAndDown = 2;

// The accessory category of card code `code`, or nothing for a hairstyle or a dress.
std::optional<ItemCategory> AccessoryOf(int code)
{
    const auto category = CategoryOfTypeCode(code);
    if (!category || *category == icHairstyle || *category == icDress)
        return std::nullopt;
    return category;
}

// The partner of an accessory's selection that remembers the last choice.
int PreviousOf(const GameState& state, ItemCategory category)
{
    switch (category) {
    case icMask:
        return state.PreviousMask;
    case icMakeup:
        return state.PreviousMakeup;
    case icEarrings:
        return state.PreviousEarrings;
    case icNecklace:
        return state.PreviousNecklace;
    case icHat:
        return state.PreviousHat;
    case icHairstyle:
    case icDress:
        break;
    }
    return -1;
}

} // namespace

void CardChoice::BindCards() const
{
    m_cards.ForEachCard([this](Layer3DNode& card, int) {
        RectangleNode& picture = *ItemCards::CardPictureOf(card);
        picture.onMouseDown = [this](Node& sender, const PointerEvent& event) { CardMouseDown(sender, event); };
        picture.onMouseMove = [this](Node& sender, const PointerEvent& event) { CardMouseMove(sender, event); };
        picture.onMouseUp = [this](Node& sender, const PointerEvent& event) { CardMouseUp(sender, event); };
        picture.onMouseLeave = [this](Node& sender) { CardMouseLeave(sender); };
    });
}

void CardChoice::CardMouseDown(Node& sender, const PointerEvent& event) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    // An ignored press holds no card: its release must not act on the card an earlier tap held.
    if (state.OverlayState == osExitConfirm || (!ui.HandPointHelpTimer->enabled() && IsBusy(ui))) {
        state.PressedCardTag = -1;
        return;
    }
    if (ui.HandPointHelpTimer->enabled()) {
        // The card held before the help (the left arrow at the start) stays held, so a quick release on it still
        // turns the page; the stopwatch makes a long hold no tap.
        m_help.StopHelp();
        state.TapStopwatch.restart();
        return;
    }
    if (ui.AboutRectangle->visible()) {
        ui.AboutRectangle->setVisible(false);
        ui.SettingsRectangle->setVisible(false);
    }
    SetToolLayerHitTest(ui, nullptr, false);
    const int tag = sender.tag();
    state.PressedCardTag = tag;
    state.ChosenItem = (state.CurrentPage - 1) * state.CardsPerPage + tag - 1;
    if (Layer3DNode* card = m_cards.CardLayer(tag - 1))
        card->setScale(layout::PressedScale);
    state.DragAxis = NoDragAxis;
    state.PressX = static_cast<float>(event.local.x());
    state.PressY = static_cast<float>(event.local.y());
    state.TapStopwatch.restart();
}

void CardChoice::CardMouseMove(Node& sender, const PointerEvent& event) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    if (ui.LoadBitmapsIntoCardsAnimationTimer->enabled() || !event.leftButtonHeld
        || sender.tag() != state.PressedCardTag)
        return;
    const float dx = static_cast<float>(event.local.x()) - state.PressX;
    const float dy = static_cast<float>(event.local.y()) - state.PressY;
    const float lead = std::abs(dx) - std::abs(dy);
    if (state.DragAxis == NoDragAxis) {
        if (lead > DragAxisThreshold)
            state.DragAxis = DragAcross;
        else if (-lead > DragAxisThreshold)
            state.DragAxis = DragUpAndDown;
        else
            return;
    }
    const Layer3DNode* left = m_cards.CardLayer(0);
    const Layer3DNode* right = m_cards.CardLayer(state.CardsPerPage + 1);
    if (!left || !right)
        return;
    const bool staysInView = left->x() + dx + DragEdgeMargin <= state.ViewWidth && right->x() + dx >= DragEdgeMargin
        && left->y() + dy + DragEdgeMargin <= state.ViewHeight && right->y() + dy >= DragEdgeMargin;
    if (!staysInView)
        return;
    for (const auto& child : ui.HairStylesLayout3D->children()) {
        if (state.DragAxis == DragAcross)
            child->setX(child->x() + dx);
        else if (state.DragAxis == DragUpAndDown)
            child->setY(child->y() + dy);
    }
    if (state.DragAxis == DragAcross && -lead > DragAxisSwitchThreshold)
        state.DragAxis = DragUpAndDown;
    else if (state.DragAxis == DragUpAndDown && lead > DragAxisSwitchThreshold)
        state.DragAxis = DragAcross;
}

void CardChoice::CardMouseLeave(Node& sender) const
{
    GameState& state = m_context.state;
    state.TapStopwatch.stop();
    SetToolLayerHitTest(m_context.controls, nullptr, true);
    state.PressedCardTag = -1;
    LetGo(sender.tag());
}

void CardChoice::LetGo(int tag) const
{
    GameState& state = m_context.state;
    if (Layer3DNode* card = m_cards.CardLayer(tag - 1)) {
        card->setScale(1);
        if (state.ViewHeight > 0)
            state.CardRowFraction = card->y() / state.ViewHeight;
    }
}

void CardChoice::CardMouseUp(Node& sender, const PointerEvent&) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.TapStopwatch.stop();
    SetToolLayerHitTest(ui, nullptr, true);
    state.DragAxis = NoDragAxis;
    const int tag = sender.tag();
    LetGo(tag);
    if (IsBusy(ui) || tag != state.PressedCardTag
        || state.TapStopwatch.elapsedMilliseconds() >= std::int64_t { state.TapWindowMs })
        return;
    if (tag == 1 || tag == state.CardsPerPage + 2) {
        TurnPage(tag);
        return;
    }
    state.ChosenItem = (state.CurrentPage - 1) * state.CardsPerPage + tag - 1;
    ChooseItem();
    m_context.DollChanged();
}

void CardChoice::TurnPage(int tag) const
{
    GameState& state = m_context.state;
    if (tag == 1) {
        state.CurrentPage = state.CurrentPage - 1 < 1 ? state.PageCount : state.CurrentPage - 1;
        state.FlipForward = false;
    } else {
        state.CurrentPage = state.CurrentPage + 1 > state.PageCount ? 1 : state.CurrentPage + 1;
        state.FlipForward = true;
    }
    state.ShownHairstyle = -1;
    if (const Layer3DNode* arrow = m_cards.CardLayer(tag - 1))
        m_cards.StartPageFlip(*arrow);
}

void CardChoice::ChooseItem() const
{
    GameState& state = m_context.state;
    const int chosen = state.ChosenItem;
    const int code = TypeCodeOf(state.CardTypeTable, chosen);
    const Outfit worn = WornOutfit(m_context);
    Outfit next = worn;
    Dressing how = Dressing::Changes;
    if (code == catalogue::CodeHairstyle || code == catalogue::CodeSpecialHairstyle) {
        // The costume covers the hair: the special hairstyle cannot go under it.
        if (code == catalogue::CodeSpecialHairstyle && WearsCostume(state))
            return;
        HideDialogs();
        // The hairstyle just shown chosen again on the same page changes nothing; after a page turn it blurs in anew.
        if (state.ShownHairstyle == chosen || chosen < 1 || chosen > state.ItemCount)
            return;
        next = code == catalogue::CodeHairstyle ? WithHairstyle(worn, chosen, state)
                                                 : WithSpecialHairstyle(worn, chosen, state);
        how = Dressing::HairstyleChosen;
    } else if (const auto accessory = AccessoryOf(code)) {
        HideDialogs();
        // The worn item's card shows the doll: choosing it takes the item off.
        next.*OutfitItemOf(*accessory) = chosen == PreviousOf(state, *accessory) ? -1 : chosen;
    } else if (code == catalogue::CodeDress) {
        HideDialogs();
        if (state.ShownDress == chosen)
            return;
        next = WithDress(worn, chosen);
    } else {
        return;
    }
    m_dresser.PutOn(next, how);
}

void CardChoice::HideDialogs() const
{
    const Controls& ui = m_context.controls;
    for (Node* dialog : std::initializer_list<Node*> {
             ui.YesIconRectangle, ui.NoIconRectangle, ui.AboutRectangle, ui.SettingsRectangle })
        dialog->setVisible(false);
}

} // namespace velmora
