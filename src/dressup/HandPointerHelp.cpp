/*
 * Plays a timed demonstration over the card row: a hand glides to the middle card, the row swings,
 * and the hand fades. StartHelp measures the middle card, adds the hand to the row as its last
 * child and starts the stopwatch, from which each tick picks its phase. StopHelp can end the play
 * at any moment. HandPointerLayer doubles as the sign that the help is running, and while the hand
 * is in the row, the row has one child more than its cards.
 */
#include "dressup/HandPointerHelp.h"

#include "dressup/ItemCards.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "platform/Nodes.h"
#include "platform/Scene.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int HandPointHelpTimerMs = 40;
// Negative, because the cards' tags count up from 1; WobbleRow tells the hand from the cards by
// it.
constexpr int HandTag = -1;
// The hand lies just in front of the cards while built, and in front of its card once placed.
constexpr double HandDepthInFront = 2;
constexpr double HandDepthOverCard = 1;
// The hand starts two card sizes right of and below the middle card and glides to a point on its left half.
constexpr double HandStartCards = 2;
constexpr double HandTargetAcross = 0.2;
constexpr double HandTargetDown = 0.5;
// The hand rides the wobbling row a little below (up and down) or right of (across) the card's corner.
constexpr double HandRideDown = 0.3;
constexpr double HandRideAcross = 0.5;

constexpr double GlideEndMs = 1000;
constexpr double WobbleStartMs = 1500;
constexpr double FadeStartMs = 8000;
constexpr double HelpEndMs = 10000;
constexpr double FadeMs = HelpEndMs - FadeStartMs;

constexpr int DragAcross = 1;
constexpr int DragUpAndDown = 2;

} // namespace

void HandPointerHelp::Bind() const
{
    m_context.controls.HandPointHelpTimer->onTimer = [this] { HandPointHelpTimerTimer(); };
}

void HandPointerHelp::StartHelp() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    Node& row = *ui.HairStylesLayout3D;
    const auto& children = row.children();
    // With no cards there is nothing to point at; HelpShown is left as it was.
    if (children.empty())
        return;
    // Refers to the card itself and not to its place in the list, so it stays valid when the hand
    // is added to the row. Ten children give index 5.
    const Node& middle = *children[children.size() / 2];
    state.HelpRowX = middle.x();
    state.HelpRowY = middle.y();

    std::unique_ptr<Layer3DNode> layer = MakeCardLayer(state, HandTag, QStringLiteral("HandPointer"));
    layer->setPosition({ layer->x(), 0 });
    layer->setZ(layout::CardZ - HandDepthInFront);
    RectangleNode& picture = *ItemCards::CardPictureOf(*layer);
    m_context.LoadAsset(picture.editFillBitmap(), assets::HandPoint);
    // Presses must reach the card under the hand, not the hand.
    picture.setHitTest(false);
    // MakeCardLayer gave the picture the same tag as the layer; only the layer keeps HandTag.
    picture.setTag(0);
    Layer3DNode* hand = row.add(std::move(layer));
    state.HandPointerLayer = hand;

    hand->setSize(middle.width(), middle.height());
    hand->setPosition({ middle.width() * HandStartCards + middle.x(), middle.height() * HandStartCards + middle.y() });
    hand->setZ(middle.z() - HandDepthOverCard);
    // MoveHand works from these stored points, not from the hand's last position. For a card of
    // 100 by 150 at (300, 20) the hand starts at (500, 320) and its target is (320, 95).
    state.HandStartX = hand->x();
    state.HandStartY = hand->y();
    state.HandTargetX = middle.width() * HandTargetAcross + middle.x();
    state.HandTargetY = middle.height() * HandTargetDown + middle.y();
    state.HelpCardWidth = middle.width();
    state.HelpCardHeight = middle.height();
    state.HelpWobbleRate = HelpWobbleRadiansPerMs;

    ui.HandPointHelpTimer->setInterval(HandPointHelpTimerMs);
    state.DragAxis = DragUpAndDown;
    state.HelpStopwatch.restart();
    ui.HandPointHelpTimer->setEnabled(true);
    state.HelpShown = true;
}

void HandPointerHelp::HandPointHelpTimerTimer() const
{
    // No branch takes the time from 1000 to 1500 ms, so the hand rests there before the row starts
    // to swing.
    const auto t = static_cast<double>(m_context.state.HelpStopwatch.elapsedMilliseconds());
    if (t < GlideEndMs)
        MoveHand(t);
    else if (t >= WobbleStartMs && t < FadeStartMs)
        WobbleRow(t);
    else if (t >= FadeStartMs && t < HelpEndMs) {
        if (Layer3DNode* hand = m_context.state.HandPointerLayer)
            hand->setOpacity(1 - (t - FadeStartMs) / FadeMs);
    } else if (t >= HelpEndMs)
        StopHelp();
}

void HandPointerHelp::MoveHand(double t) const
{
    const GameState& state = m_context.state;
    Layer3DNode* hand = state.HandPointerLayer;
    if (!hand)
        return;
    // An even glide: at 250 ms the hand has covered a quarter of the way.
    hand->setPosition({ state.HandStartX + t * (state.HandTargetX - state.HandStartX) / GlideEndMs,
        state.HandStartY + t * (state.HandTargetY - state.HandStartY) / GlideEndMs });
}

void HandPointerHelp::WobbleRow(double t) const
{
    const GameState& state = m_context.state;
    if (state.DragAxis != DragAcross && state.DragAxis != DragUpAndDown)
        return;
    // The sine is 0 at WobbleStartMs, so the row sets off from its resting place without a jump,
    // and it swings by at most one card size either way.
    const double s = std::sin((t - WobbleStartMs) * state.HelpWobbleRate);
    for (const auto& child : m_context.controls.HairStylesLayout3D->children()) {
        if (child->kind() != NodeKind::Layer3D)
            continue;
        const bool hand = child->tag() == HandTag;
        // Up and down, all cards get the same Y, worked out from the middle card, so they are
        // taken to stand on one line; the hand is set lower by 0.3 of its height.
        if (state.DragAxis == DragUpAndDown)
            child->setY(state.HelpRowY - s * state.HelpCardHeight + (hand ? child->height() * HandRideDown : 0));
        else
            child->setX(state.HelpRowX + s * state.HelpCardWidth + (hand ? child->width() * HandRideAcross : 0));
    }
}

void HandPointerHelp::StopHelp() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.HelpShown = true;
    ui.HandPointHelpTimer->setEnabled(false);
    // May be called when no hand is there; the timer and the input are then still put right.
    if (Layer3DNode* hand = state.HandPointerLayer) {
        // Hidden at once, because the scene may free it only later.
        hand->setVisible(false);
        // The hand may be freed while a card's press is being delivered; the scene frees it after that event.
        if (Scene* scene = hand->scene())
            scene->deferDelete(hand);
        else
            ui.HairStylesLayout3D->takeChild(hand);
    }
    // From here on Running gives false, and no tick can reach the hand that is about to be freed.
    state.HandPointerLayer = nullptr;
    m_cards.EnableCardInput(true);
    ui.ToolsIconRectangle->setHitTest(true);
}

bool HandPointerHelp::Running() const
{
    return m_context.state.HandPointerLayer != nullptr;
}

} // namespace velmora
