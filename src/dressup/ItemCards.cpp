/*
 * Runs the row of item cards: builds them, picks their pictures, turns them to another page and
 * flies them to and from the tools icon. Cards are found by their index among the row's children:
 * 0 is the left arrow, 1 to CardsPerPage are items, and the right arrow follows. A page turn goes
 * from StartPageFlip through timer ticks, which call TurnCard for the item cards, to
 * FinishPageFlip. CardSlotShown remembers what a slot shows, so ShowCardPicture loads on a change
 * only.
 */
#include "dressup/ItemCards.h"

#include "audio/GameAudio.h"
#include "audio/MediaPlayer.h"
#include "game/AssetNames.h"
#include "game/CameraLayoutPort.h"
#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "game/state/ItemCardState.h"
#include "layout/CardRow.h"
#include "platform/Nodes.h"
#include "platform/animations/FloatAnimation.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>

namespace velmora {

namespace {

// A card starts its turn this many degrees of the flip angle after the card before it.
constexpr double FlipDelayPerCardDegrees = 36;
// The flip angle grows by a whole turn for every FlipPeriodMs of elapsed time, once per tick.
constexpr double FlipPeriodMs = 12000;
constexpr double FullTurnDegrees = 360;
constexpr double HalfTurnDegrees = 180;
constexpr double EdgeOnDegrees = 90;
// Ticks after the last card's turn until the flip ends.
constexpr int FlipEndTicks = 1;

// The stages of a card's turn as kept in CardFlipState: the old face, the new face after the
// edge-on moment, and at rest again.
constexpr int FirstHalfOfTurn = 0;
constexpr int SecondHalfOfTurn = 1;
constexpr int TurnDone = 2;

const QString PositionX = QStringLiteral("Position.X");
const QString PositionY = QStringLiteral("Position.Y");

constexpr int LeftArrowIndex = 0;

int RightArrowIndex(const GameState& state)
{
    return state.CardsPerPage + 1;
}

// Item numbers run through the whole catalogue, so one number can be compared with the selections
// of different categories. A selection of -1 matches no card, since the first card of page 1 is
// item 1.
bool Worn(const GameState& state, int item)
{
    // The dress is the one on show: under the special hairstyle the doll wears its own dress, not the one chosen.
    for (int selected : { state.SelectedHairstyle, state.SelectedMask, state.SelectedMakeup, state.SelectedEarrings,
             state.SelectedNecklace, state.ShownDress, state.SelectedHat })
        if (item == selected)
            return true;
    return false;
}

// The dress and the hat are not among the selections handed over for repair.
RepairableSelections RepairableOf(GameState& state)
{
    return { state.SelectedHairstyle, state.SelectedSpecialHairstyle, state.SelectedMask, state.SelectedMakeup,
        state.SelectedEarrings, state.SelectedNecklace };
}

} // namespace

CardPicture CardPictureFor(const GameState& state, int childIndex)
{
    if (childIndex == LeftArrowIndex)
        return { childIndex, assets::ArrowPrevious };
    if (childIndex == RightArrowIndex(state))
        return { childIndex, assets::ArrowNext };
    // Pages count from 1: with 8 cards per page, child 2 on page 3 is item 2 + 16 = 18.
    const int item = childIndex + (state.CurrentPage - 1) * state.CardsPerPage;
    // A worn item gets the doll's card and a marker in place of its number, so putting it on or
    // taking it off changes what the slot wants and makes ShowCardPicture load again.
    if (Worn(state, item))
        return { CardSlotDoll, assets::DollCard };
    const auto category = CategoryOfTypeCode(TypeCodeOf(state.CardTypeTable, item));
    // The empty name tells ShowCardPicture to load nothing.
    if (!category)
        return { item, {} };
    // The picture name needs the number within the category: were its First 15, item 18 would be
    // number 3.
    const int number = item - state.ItemCatalogue[*category].First;
    return { item,
        ItemPictureName(CategoryPictureStem(*category), number, QString::fromLatin1(catalogue::SuffixSmall)) };
}

void ItemCards::Bind() const
{
    m_context.controls.LoadBitmapsIntoCardsAnimationTimer->onTimer
        = [this] { LoadBitmapsIntoCardsAnimationTimerTimer(); };
}

// Builds three levels: the layer that moves and turns, a layout that carries the cursor, and the
// rectangle that takes presses and shows the picture. CardPictureOf searches by this nesting, so
// the two must change together. The caller owns the result until it is added to the row.
std::unique_ptr<Layer3DNode> MakeCardLayer(const GameState& state, int tag, const QString& name)
{
    auto layer = std::make_unique<Layer3DNode>(name);
    layer->setSize(state.CardMaxWidth, state.CardMaxHeight);
    layer->setZ(layout::CardZ);
    layer->setFillKind(FillKind::None);
    layer->setFillColour(Qt::black);
    layer->setPadding({});
    layer->setTag(tag);

    auto* holder = layer->create<LayoutNode>(name + QStringLiteral("Layout"));
    holder->setAlign(Align::Contents);
    holder->setPadding({});
    holder->setCursor(CursorShape::HandPoint);

    auto* picture = holder->create<RectangleNode>(name + QStringLiteral("Picture"));
    picture->setPadding({});
    Stroke stroke = picture->stroke();
    stroke.enabled = false;
    picture->setStroke(stroke);
    picture->setFillKind(FillKind::Bitmap);
    picture->setAlign(Align::Contents);
    picture->setHitTest(true);
    picture->setTag(tag);
    layer->setTagObject(picture);
    return layer;
}

// Tags start at 1, so a card's tag is its child index plus 1. StartPageFlip relies on that, which
// takes the row to be empty before this runs.
void ItemCards::CreateCards() const
{
    GameState& state = m_context.state;
    Node& row = *m_context.controls.HairStylesLayout3D;
    for (int tag = 1; tag <= CardCount; ++tag) {
        std::unique_ptr<Layer3DNode> layer = MakeCardLayer(state, tag, QStringLiteral("Card%1").arg(tag));
        for (const QString& property : { PositionX, PositionY }) {
            auto* flight = layer->addAnimation(std::make_unique<FloatAnimation>(m_context.clock, *layer));
            flight->setPropertyName(property);
            flight->setDuration(layout::CardFlyDuration);
            flight->setInterpolation(Interpolation::Linear);
            flight->setAnimationType(AnimationType::In);
            // Both flights last equally long, so the end of the X flight stands for both.
            if (property == PositionX)
                flight->onFinish = [this] { CardFlyFinished(); };
        }
        // A double tap is two taps to a card; the second must not do anything of its own.
        CardPictureOf(*layer)->onDoubleClick = [](Node&) {};
        // The row takes the card over here and the pointer is empty afterwards, so the card has to
        // be fully set up before.
        row.addChild(std::move(layer));
    }
    state.CardsCreated = true;
    RefreshCardPictures();
}

void ItemCards::RefreshCardPictures() const
{
    GameState& state = m_context.state;
    // Comes before the pictures are chosen, because Worn compares the items with these selections.
    RepairSelections(state.CardTypeTable, RepairableOf(state));
    for (int i = 0; i <= RightArrowIndex(state); ++i)
        ShowCardPicture(i);
}

void ItemCards::ShowCardPicture(int childIndex) const
{
    GameState& state = m_context.state;
    if (childIndex < 0 || childIndex >= CardCount)
        return;
    const CardPicture picture = CardPictureFor(state, childIndex);
    auto& shown = state.CardSlotShown[static_cast<std::size_t>(childIndex)];
    if (shown == picture.Wanted)
        return;
    // Noted even when there is no name to load; the card then keeps the picture it had.
    shown = picture.Wanted;
    if (Layer3DNode* card = CardLayer(childIndex); card && !picture.Name.isEmpty())
        LoadCardPicture(*card, picture.Name);
}

void ItemCards::LoadCardPicture(Node& card, const QString& name) const
{
    RectangleNode* picture = CardPictureOf(card);
    if (!picture)
        return;
    m_context.LoadAsset(picture->editFillBitmap(), name);
    const Bitmap& bitmap = picture->fill().bitmap;
    picture->setSize(bitmap.width(), bitmap.height());
}

// CurrentPage and FlipForward are not set here but read while the cards turn, so the caller has to
// have them right before the first card is edge-on.
void ItemCards::StartPageFlip(const Node& pressedCard) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    ui.ToolsIconRectangle->setVisible(false);
    state.FlipAngle = 0;
    // Without this the cards would still count as done from the last page turn and stay still.
    std::fill(state.CardFlipState.begin(), state.CardFlipState.end(), FirstHalfOfTurn);
    RedrawPhotoBackground();

    // The right arrow is the last child only while no help hand follows the cards.
    const int tag = pressedCard.tag();
    const bool leftArrow = tag == 1;
    // With ten children the right arrow has tag 10. A help hand would make eleven, and no card has
    // that tag.
    const bool rightArrow = tag == static_cast<int>(ui.HairStylesLayout3D->children().size());
    if (leftArrow || rightArrow) {
        state.ArrowPressedShown = 1;
        if (Layer3DNode* arrow = CardLayer(tag - 1))
            LoadCardPicture(*arrow, leftArrow ? assets::ArrowPreviousPressed : assets::ArrowNextPressed);
    }

    m_context.RequestEffect(PageTurnEffect);
    state.PageFlipStopwatch.restart();
    state.FlipFinishTicks = 0;
    ui.LoadBitmapsIntoCardsAnimationTimer->setEnabled(true);
}

void ItemCards::LoadBitmapsIntoCardsAnimationTimerTimer() const
{
    GameState& state = m_context.state;
    // The last card's turn has set this to 1. The next tick raises it to 2, which is over
    // FlipEndTicks, and the flip ends without any more turning.
    if (state.FlipFinishTicks > 0) {
        if (++state.FlipFinishTicks > FlipEndTicks)
            FinishPageFlip();
        return;
    }
    RepairSelections(state.CardTypeTable, RepairableOf(state));
    const auto elapsed = static_cast<double>(state.PageFlipStopwatch.elapsedMilliseconds());
    // The stopwatch runs on between ticks and its whole time is added again at each one, so the
    // turn speeds up: ticks at 40, 80 and 120 ms add 1.2, 2.4 and 3.6 degrees, 7.2 in all.
    state.FlipAngle += elapsed * FullTurnDegrees / FlipPeriodMs;
    const int children = static_cast<int>(m_context.controls.HairStylesLayout3D->children().size());
    // The card with the longest delay, which ends the flip. Going back it is the last item card,
    // at index 8 when the row holds ten children: eight items and two arrows.
    state.FlipLastCard = state.FlipForward ? 1 : children - 2;
    // Going forward the turn runs from right to left: with 8 cards per page, card 8 has rank 1 and
    // card 1 has rank 8. Going back, the rank is the card's own index.
    for (int i = 1; i <= state.CardsPerPage; ++i)
        TurnCard(i, state.FlipForward ? state.CardsPerPage - i + 1 : i);
}

void ItemCards::TurnCard(int childIndex, int delayRank) const
{
    GameState& state = m_context.state;
    const auto stateIndex = static_cast<std::size_t>(childIndex - 1);
    if (stateIndex >= state.CardFlipState.size())
        return;
    // A reference, so the changes below stay in the state for the next tick.
    int& turn = state.CardFlipState[stateIndex];
    Layer3DNode* card = CardLayer(childIndex);
    if (turn == TurnDone || !card)
        return;
    const double delay = delayRank * FlipDelayPerCardDegrees;
    // The second half is moved on by 180 degrees, so the new face comes round from 270 to 360 and
    // is not seen from behind. A card of rank 1 is edge-on at a flip angle of 126, since 126 - 36
    // = 90; at 130 it stands at 130 + 180 - 36 = 274, and it is done once the flip angle passes
    // 216.
    const double angle = turn == FirstHalfOfTurn ? state.FlipAngle - delay : state.FlipAngle + HalfTurnDegrees - delay;
    // This card's delay has not run out yet.
    if (angle < 0)
        return;
    card->setRotationY(angle);
    // The turning card comes towards the viewer by up to half its width, so it passes in front of its neighbours.
    const double approach = card->width() / 2 + m_context.controls.OutputImageLayer3D->z() - layout::CardZ;
    // The sine's size is 1 when the card is edge-on at 90 or 270 degrees and 0 at 0 and 360, so
    // the card is back at its own depth when the turn ends. The sine is negative in the second
    // half, hence the absolute value.
    card->setZ(layout::CardZ - std::abs(std::sin(qDegreesToRadians(angle))) * approach);
    // Has to be tested before the edge-on case, which is true for these angles too. In the second
    // half that branch runs at each tick until this one does, but ShowCardPicture returns early
    // once the slot shows the wanted picture.
    if (angle > FullTurnDegrees) {
        // Takes away whatever the last tick turned beyond the full circle.
        card->setZ(layout::CardZ);
        card->setRotationY(0);
        turn = TurnDone;
        if (childIndex == state.FlipLastCard)
            ++state.FlipFinishTicks;
    } else if (angle >= EdgeOnDegrees) {
        // Seen edge-on, the card can change its face unnoticed and turn on showing the new one.
        ShowCardPicture(childIndex);
        turn = SecondHalfOfTurn;
    }
}

void ItemCards::FinishPageFlip() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.PageFlipStopwatch.stop();
    ui.LoadBitmapsIntoCardsAnimationTimer->setEnabled(false);
    m_effects.stop();
    const CameraLayoutPort* camera = m_context.Camera;
    const bool cameraActive = camera && camera->cameraActive();
    // In camera mode, or while the camera runs, the background is not the game's own picture and
    // must not be replaced by it. With no camera port the camera counts as inactive.
    if (!cameraActive && state.CameraMode == CameraModeSwitch::Off)
        m_context.LoadAsset(ui.BackgroundImage3D->editBitmap(), assets::Background);
    RedrawPhotoBackground();
    ui.ToolsIconRectangle->setVisible(true);
    // Left above 0, this would make a tick finish a flip instead of turning the cards.
    state.FlipFinishTicks = 0;
}

void ItemCards::RedrawPhotoBackground() const
{
    // All three are needed: outside camera mode or before a photo is taken there is no photo
    // background to restore.
    if (m_context.state.CameraMode == CameraModeSwitch::On && m_context.state.PhotoTaken && m_context.Camera)
        m_context.Camera->RestorePhotoBackground();
}

void ItemCards::FlyCards(bool show) const
{
    GameState& state = m_context.state;
    const Node& icon = *m_context.controls.ToolsIconRectangle;
    EnableCardInput(show);
    state.CardsVisibleAfterFly = show;
    // Opens the latch that CardFlyFinished closes, so that the end of this flight is handled.
    state.FlyFinished = 0;
    // Saved before the cards leave, since flying back reads these places. A call while cards are
    // still on their way would store positions in mid-flight.
    if (!show)
        SaveCardHomePositions();
    ForEachCard([&](Layer3DNode& card, int index) {
        const auto home = static_cast<std::size_t>(index);
        FloatAnimation* flightX = CardFlight(card, PositionX);
        FloatAnimation* flightY = CardFlight(card, PositionY);
        // Layers without flights, such as the help hand, are passed over, as are indexes beyond
        // the stored home places.
        if (!flightX || !flightY || home >= state.CardHomeX.size() || home >= state.CardHomeY.size())
            return;
        // Cards must be visible before they fly out of the icon; on the way in they stay visible
        // until CardFlyFinished hides them.
        if (show) {
            card.setVisible(true);
            flightX->setStartValue(icon.x());
            flightX->setStopValue(state.CardHomeX[home]);
            flightY->setStartValue(icon.y());
            flightY->setStopValue(state.CardHomeY[home]);
        } else {
            flightX->setStartValue(card.x());
            flightX->setStopValue(icon.x());
            flightY->setStartValue(card.y());
            flightY->setStopValue(icon.y());
        }
        // Started only now, when start and stop values are both set.
        flightX->setEnabled(true);
        flightY->setEnabled(true);
    });
}

void ItemCards::CardFlyFinished() const
{
    GameState& state = m_context.state;
    // The X flight of each card reports its end, but only the first report after FlyCards does the
    // work.
    if (state.FlyFinished == 1)
        return;
    // Set first: switching the other cards' flights off finishes them, and each finish comes back here.
    state.FlyFinished = 1;
    ForEachCard([&](Layer3DNode& card, int) {
        for (const QString& property : { PositionX, PositionY })
            if (FloatAnimation* flight = CardFlight(card, property))
                flight->setEnabled(false);
        card.setVisible(state.CardsVisibleAfterFly);
    });
}

// Shows or hides the cards where they stand, without a flight.
void ItemCards::ShowCards(bool visible) const
{
    EnableCardInput(visible);
    ForEachCard([visible](Layer3DNode& card, int) { card.setVisible(visible); });
}

void ItemCards::EnableCardInput(bool enabled) const
{
    // Presses land on the picture, so its hit test alone is switched; visibility is left alone.
    ForEachCard([enabled](Layer3DNode& card, int) {
        if (RectangleNode* picture = CardPictureOf(card))
            picture->setHitTest(enabled);
    });
}

void ItemCards::SetCardCursor(bool hand) const
{
    const CursorShape cursor = hand ? CursorShape::HandPoint : CursorShape::Default;
    ForEachCard([cursor](Layer3DNode& card, int) {
        // MakeCardLayer puts the cursor on the layout between layer and picture, so it is changed
        // there.
        for (const auto& child : card.children())
            if (child->kind() == NodeKind::Layout)
                child->setCursor(cursor);
    });
}

void ItemCards::SaveCardHomePositions() const
{
    GameState& state = m_context.state;
    ForEachCard([&state](Layer3DNode& card, int index) {
        // Stored under the child index, which is also how FlyCards looks the place up.
        StoreCardHome(state, static_cast<std::size_t>(index), card.x(), card.y(), card.z());
    });
}

// Gives nullptr for an index out of range and for a child that is not a 3D layer; the kind is
// checked first because the cast itself checks nothing.
Layer3DNode* ItemCards::CardLayer(int index) const
{
    const auto& children = m_context.controls.HairStylesLayout3D->children();
    if (index < 0 || static_cast<std::size_t>(index) >= children.size())
        return nullptr;
    Node* child = children[static_cast<std::size_t>(index)].get();
    return child->kind() == NodeKind::Layer3D ? static_cast<Layer3DNode*>(child) : nullptr;
}

RectangleNode* ItemCards::CardPictureOf(const Node& card)
{
    for (const auto& child : card.children()) {
        if (child->kind() != NodeKind::Layout)
            continue;
        for (const auto& inner : child->children())
            if (inner->kind() == NodeKind::Rectangle)
                return static_cast<RectangleNode*>(inner.get());
    }
    return nullptr;
}

// Other kinds of animation are skipped; nullptr means that the card has no flight for this
// property.
FloatAnimation* ItemCards::CardFlight(const Node& card, const QString& propertyName)
{
    for (const auto& animation : card.animations())
        if (auto* flight = dynamic_cast<FloatAnimation*>(animation.get());
            flight && flight->propertyName() == propertyName)
            return flight;
    return nullptr;
}

// Visits every 3D layer in the row, the help hand included, and passes its index among all
// children. The action must not add or remove children, because the loop walks the row's own list.
void ItemCards::ForEachCard(const std::function<void(Layer3DNode&, int)>& action) const
{
    const auto& children = m_context.controls.HairStylesLayout3D->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (Layer3DNode* card = CardLayer(static_cast<int>(i)))
            action(*card, static_cast<int>(i));
}

} // namespace velmora
