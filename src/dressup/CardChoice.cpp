#include "dressup/CardChoice.h"

#include "audio/GameAudio.h"
#include "audio/TalkingLips.h"
#include "dressup/DollLayers.h"
#include "dressup/HairTransition.h"
#include "dressup/HandPointerHelp.h"
#include "dressup/ItemCards.h"
#include "game/AssetNames.h"
#include "game/CameraLayoutPort.h"
#include "game/GameContext.h"
#include "game/InputGuards.h"
#include "game/LayoutConstants.h"
#include "game/ToolLayerInput.h"
#include "platform/Nodes.h"

#include <cmath>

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

// An accessory category's card code, its selection and its partner that remembers the last choice.
struct AccessorySlot {
    int code;
    ItemCategory category;
    int GameState::*selected;
    int GameState::*previous;
};

constexpr AccessorySlot AccessorySlots[] {
    { catalogue::CodeMask, icMask, &GameState::SelectedMask, &GameState::PreviousMask },
    { catalogue::CodeMakeup, icMakeup, &GameState::SelectedMakeup, &GameState::PreviousMakeup },
    { catalogue::CodeEarrings, icEarrings, &GameState::SelectedEarrings, &GameState::PreviousEarrings },
    { catalogue::CodeNecklace, icNecklace, &GameState::SelectedNecklace, &GameState::PreviousNecklace },
    { catalogue::CodeHat, icHat, &GameState::SelectedHat, &GameState::PreviousHat },
};

const AccessorySlot* AccessoryOf(int code)
{
    for (const AccessorySlot& slot : AccessorySlots)
        if (slot.code == code)
            return &slot;
    return nullptr;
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
    const Controls& ui = m_context.controls;
    const int code = TypeCodeOf(state.CardTypeTable, state.ChosenItem);
    if (code == catalogue::CodeHairstyle) {
        state.SelectedHairstyle = state.ChosenItem;
    } else if (code == catalogue::CodeSpecialHairstyle) {
        // The costume covers the hair: the special hairstyle cannot go under it.
        if (WearsCostume(state))
            return;
        state.SelectedHairstyle = state.ChosenItem;
        state.SelectedSpecialHairstyle = state.ChosenItem;
    } else if (const AccessorySlot* slot = AccessoryOf(code)) {
        state.*slot->selected = state.ChosenItem;
    } else if (code == catalogue::CodeDress) {
        state.SelectedDress = state.ChosenItem;
    } else {
        return;
    }
    for (Node* dialog : std::initializer_list<Node*> {
             ui.YesIconRectangle, ui.NoIconRectangle, ui.AboutRectangle, ui.SettingsRectangle })
        dialog->setVisible(false);
    if (AccessoryOf(code))
        ChooseAccessory(code);
    else
        ChooseHairstyleOrDress(code);
}

void CardChoice::ChooseAccessory(int code) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    const AccessorySlot& slot = *AccessoryOf(code);
    int& selected = state.*slot.selected;
    Node& layer = *ItemLayer(ui, slot.category);
    if (selected == state.*slot.previous) {
        // The worn item's card shows the doll: choosing it takes the item off.
        selected = -1;
        layer.setVisible(false);
        // Its picture is not needed until another item of the category is chosen, which loads its own.
        layer.setFillBitmap(Bitmap());
        // Without the make-up the lips show again, unless the costume dress still covers them.
        if (slot.category == icMakeup)
            ApplyVisibilityRules(m_context);
    } else {
        if (state.ChosenItem < 1 || state.ChosenItem > state.ItemCount)
            state.ChosenItem = 1;
        LoadItemIntoLayer(m_context, layer, slot.category, state.ChosenItem - state.ItemCatalogue[slot.category].First);
        ApplyVisibilityRules(m_context);
    }
    state.*slot.previous = selected;
    m_cards.RefreshCardPictures();
}

void CardChoice::ChooseHairstyleOrDress(int code) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    if (state.ShownHairstyle == state.SelectedHairstyle)
        return;
    if (code == catalogue::CodeDress) {
        if (state.ShownDress == state.SelectedDress)
            return;
        LoadItemIntoLayer(
            m_context, *ui.DressRectangle, icDress, state.ChosenItem - state.ItemCatalogue[icDress].First);
        ApplyVisibilityRules(m_context);
        // Over the special hairstyle's own dress no dress card was shown; the one before it stays remembered.
        if (state.ShownDress != NoShownDress)
            state.DressBeforeShown = state.ShownDress;
        state.ShownDress = state.SelectedDress;
    } else if (code == catalogue::CodeSpecialHairstyle) {
        m_context.LoadAsset(ui.DressRectangle->editFillBitmap(), assets::SpecialHairstyleDress);
        m_context.LoadAsset(state.NextHairBitmap,
            ItemPictureName(CategoryPictureStem(icHairstyle), catalogue::SpecialHairstyle,
                QString::fromLatin1(catalogue::SuffixBig)));
        ApplyVisibilityRules(m_context);
        // The doll wears the hairstyle's own dress, which has no card: no dress card shows her, and a tap on the
        // dress chosen last puts it back on. That dress is the one the costume gives back to a hairstyle.
        if (state.ShownDress != NoShownDress)
            state.DressBeforeShown = state.ShownDress;
        state.ShownDress = NoShownDress;
        state.SelectedHairstyle = state.SelectedSpecialHairstyle;
        state.ShownHairstyle = state.SelectedHairstyle;
    } else {
        if (state.ChosenItem < 1 || state.ChosenItem > state.ItemCount) {
            state.ChosenItem = 1;
            return;
        }
        const int first = state.ItemCatalogue[icHairstyle].First;
        m_context.LoadAsset(state.NextHairBitmap,
            ItemPictureName(
                CategoryPictureStem(icHairstyle), state.ChosenItem - first, QString::fromLatin1(catalogue::SuffixBig)));
        state.ShownHairstyle = state.SelectedHairstyle;
        if (WearsCostume(state)) {
            // Hair cannot show under the costume: the dress worn before it comes back.
            state.SelectedDress = state.DressBeforeShown;
            LoadItemIntoLayer(m_context, *ui.DressRectangle, icDress,
                CategoryNumberOrFirst(state.ItemCatalogue, icDress, state.SelectedDress));
            state.ShownDress = state.SelectedDress;
        }
        ApplyVisibilityRules(m_context);
    }

    const CameraLayoutPort* camera = m_context.Camera;
    const bool cameraActive = camera && camera->cameraActive();
    if (!cameraActive && state.CameraMode == CameraModeSwitch::Off)
        m_context.LoadAsset(ui.BackgroundImage3D->editBitmap(), assets::Background);
    // A new dress leaves coloured hair coloured: emptying the copy would show the grey base picture.
    if (code != catalogue::CodeDress || !state.ColouredHairOn) {
        ui.ColoredHairRectangle->setFillBitmap(Bitmap());
        ui.ColoredHairRectangle->setVisible(false);
    }
    if (code != catalogue::CodeDress) {
        PrepareColouredHairLayer(m_context);
        StartHairTransition(m_context);
    }
    PlaceLips(m_context);
    m_cards.RefreshCardPictures();
    PlayLips(ui);
    m_context.RequestEffect(KissEffect);
}

} // namespace velmora
