/*
 * Drives the row of item cards through refreshing, page flips, flying and hiding, and checks
 * pictures, rotation, places and state after simulated time. Children 1 to 8 carry the items of a
 * page, while 0 and 9 are the arrows. A flip needs its page and direction in the state before
 * StartPageFlip is called; from then on the animation timer moves it, and the tests take the timer
 * switching itself off as the end of the flip.
 */
#include "support/PlayFixture.h"

#include "game/LayoutConstants.h"
#include "game/state/ItemCardState.h"

namespace velmora {
namespace {

// The tests count one advance of this length as one tick, so it has to match the interval of the
// flip timer.
constexpr int FlipTickMs = 40;

// Play has begun and the help has run its course, so the row holds just the ten cards.
class ItemCardsTest : public testing::PlayFixture {
protected:
    // The order matters: starting play adds the help's hand to the row as an extra child, and
    // stopping the help removes it again.
    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlay();
        form().help().StopHelp();
    }

    const ItemCards& cards() { return form().cards(); }

    // Runs the flip tick by tick until it ends; the number of ticks it took.
    int runFlip()
    {
        int ticks = 0;
        // The cap keeps a flip that never ends from hanging the test; the returned 1000 then
        // breaks the caller's upper limit.
        while (ui().LoadBitmapsIntoCardsAnimationTimer->enabled() && ticks < 1000) {
            advance(FlipTickMs);
            ++ticks;
        }
        return ticks;
    }

    // Copies of the positions, so they can still be compared after the cards have moved.
    std::vector<QPointF> cardPlaces()
    {
        std::vector<QPointF> places;
        for (const auto& child : row().children())
            places.push_back(child->position());
        return places;
    }
};

TEST_F(ItemCardsTest, StartPageShowsTheDollOnTheWornHairstyle)
{
    ASSERT_EQ(state().CurrentPage, 2);
    ASSERT_EQ(row().children().size(), std::size_t { CardCount });
    const int hairFirst = state().ItemCatalogue[icHairstyle].First;
    // An item's index is the First of its category plus its number, so this is hairstyle 15.
    ASSERT_EQ(state().SelectedHairstyle, hairFirst + 15);
    for (int i = 1; i <= 8; ++i) {
        // Page 2 starts after eight items, so child i stands for hairstyle 8 + i: child 1 shows 09
        // and child 8 shows 16. Child 7 would be 15, the worn one, and shows the doll instead.
        const QString expected = i == 7 ? QStringLiteral("doll_001_small")
                                        : QStringLiteral("hair_0%1_small").arg(8 + i, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(cardPicture(i).fill().bitmap.image(), PackPicture(expected)) << "child " << i;
    }
    EXPECT_EQ(state().CardSlotShown[7], CardSlotDoll);
    EXPECT_EQ(cardPicture(0).fill().bitmap.image(), PackPicture(QStringLiteral("arrow_001_small")));
    EXPECT_EQ(cardPicture(9).fill().bitmap.image(), PackPicture(QStringLiteral("arrow_002_small")));
}

TEST_F(ItemCardsTest, ASecondRefreshLoadsNothing)
{
    // A picture the pack does not supply. If its cache key is still there after the refresh, the
    // card was not loaded again.
    const Bitmap marker(1, 1);
    for (int i = 0; i < CardCount; ++i)
        cardPicture(i).setFillBitmap(marker);
    cards().RefreshCardPictures();
    for (int i = 0; i < CardCount; ++i)
        EXPECT_EQ(cardPicture(i).fill().bitmap.cacheKey(), marker.cacheKey()) << "child " << i;
}

struct FlipCase {
    const char* name;
    bool forward;
    int pressedChild;
    // Children are numbered from 0 in the row, so the turning cards are 1 to 8, and the direction
    // decides which end begins.
    int firstToTurn;
    int lastToTurn;
    int newPage;
};

class PageFlipTest : public ItemCardsTest, public ::testing::WithParamInterface<FlipCase> { };

TEST_P(PageFlipTest, CardsTurnInOrderAndTheFlipEndsOneTickAfterTheLast)
{
    const FlipCase c = GetParam();
    state().CurrentPage = c.newPage;
    state().FlipForward = c.forward;
    cards().StartPageFlip(card(c.pressedChild));
    EXPECT_FALSE(ui().ToolsIconRectangle->visible());
    EXPECT_EQ(state().PendingEffect, 1) << "the page-turn sound";
    EXPECT_EQ(state().ArrowPressedShown, 1);

    // The first card starts turning while the last one still waits for its turn.
    for (int ticks = 0; card(c.firstToTurn).rotationY() == 0 && ticks < 100; ++ticks)
        advance(FlipTickMs);
    EXPECT_EQ(card(c.lastToTurn).rotationY(), 0);
    EXPECT_EQ(state().FlipLastCard, c.lastToTurn);
    EXPECT_LT(card(c.firstToTurn).z(), layout::CardZ) << "a turning card comes towards the viewer";

    // Tick until the last card is done; the very next tick ends the flip.
    const std::size_t lastState = static_cast<std::size_t>(c.lastToTurn - 1);
    for (int ticks = 0; state().CardFlipState[lastState] != 2 && ticks < 1000; ++ticks)
        advance(FlipTickMs);
    // The tick that finishes the last card does not yet stop the timer or bring back the tools
    // icon.
    EXPECT_TRUE(ui().LoadBitmapsIntoCardsAnimationTimer->enabled());
    EXPECT_FALSE(ui().ToolsIconRectangle->visible());
    advance(FlipTickMs);
    EXPECT_FALSE(ui().LoadBitmapsIntoCardsAnimationTimer->enabled());
    EXPECT_TRUE(ui().ToolsIconRectangle->visible());

    // Page 3 gives 16, so children 1 to 8 show items 17 to 24; page 1 gives 0 and items 1 to 8.
    const int firstItem = (c.newPage - 1) * 8;
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(card(i).rotationY(), 0) << "child " << i;
        EXPECT_EQ(card(i).z(), layout::CardZ) << "child " << i;
        EXPECT_EQ(state().CardSlotShown[static_cast<std::size_t>(i)], firstItem + i) << "child " << i;
    }
}

// Both flips leave from page 2, where play starts: forward to 3 from card 8 down, backward to 1
// from card 1 up.
INSTANTIATE_TEST_SUITE_P(Directions, PageFlipTest,
    ::testing::Values(FlipCase { "Forward", true, 9, 8, 1, 3 }, FlipCase { "Backward", false, 0, 1, 8, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemCardsTest, AForwardFlipTakesAboutTwentyEightTicks)
{
    state().CurrentPage = 3;
    state().FlipForward = true;
    cards().StartPageFlip(card(9));
    const int ticks = runFlip();
    EXPECT_GE(ticks, 27);
    EXPECT_LE(ticks, 31);
}

TEST_F(ItemCardsTest, FlyingIntoTheToolsIconAndBackReturnsEveryCardHome)
{
    // Taken while the cards are at home, before the first flight gathers them all at the tools
    // icon.
    const std::vector<QPointF> before = cardPlaces();
    cards().FlyCards(false);
    advance(400);
    for (const auto& child : row().children()) {
        EXPECT_FALSE(child->visible());
        EXPECT_EQ(child->position(), ui().ToolsIconRectangle->position());
    }
    cards().FlyCards(true);
    advance(400);
    EXPECT_EQ(cardPlaces(), before);
    for (int i = 0; i < CardCount; ++i) {
        EXPECT_TRUE(card(i).visible());
        EXPECT_TRUE(cardPicture(i).hitTest());
    }
    EXPECT_EQ(state().FlyFinished, 1);
}

TEST_F(ItemCardsTest, ShowCardsAndTheCursorReachEveryCard)
{
    // Hiding comes first, so the second half has to change each value and cannot pass on the
    // starting state.
    cards().ShowCards(false);
    cards().SetCardCursor(false);
    for (int i = 0; i < CardCount; ++i) {
        EXPECT_FALSE(card(i).visible());
        EXPECT_FALSE(cardPicture(i).hitTest());
        // The cursor belongs to the picture's parent, while the hit test is set on the picture
        // itself.
        EXPECT_EQ(cardPicture(i).parent()->cursor(), CursorShape::Default);
    }
    cards().ShowCards(true);
    cards().SetCardCursor(true);
    for (int i = 0; i < CardCount; ++i) {
        EXPECT_TRUE(card(i).visible());
        EXPECT_TRUE(cardPicture(i).hitTest());
        EXPECT_EQ(cardPicture(i).parent()->cursor(), CursorShape::HandPoint);
    }
}

} // namespace
} // namespace velmora
