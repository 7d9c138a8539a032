/*
 * Plays the card row with simulated presses, drags and releases, and checks what the doll wears,
 * which page is up and what the cards show. A choice needs a press and a quick release on the same
 * card, after which a page turn or hair transition runs on timers; the tests therefore either
 * advance the clock until it ends or look at once to catch it running. Child 0 and child 9 of the
 * row are the arrows, and children 1 to 8 are the items of the page. The later tests cover how
 * costume, special hairstyle, make-up and lips affect one another, and presses that must be
 * ignored.
 */
#include "support/PlayFixture.h"

#include "audio/GameAudio.h"
#include "game/state/ItemCardState.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/animations/BitmapListAnimation.h"

namespace velmora {
namespace {

// Play has begun and the help is over; a finger presses, drags and releases the cards through the pointer router.
class CardChoiceTest : public testing::PlayFixture {
protected:
    // The order matters: startPlay() sets the help going, and while it runs a press would also end
    // it. The wait lets the lips come to rest, which the sound tests require before they press.
    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlay();
        form().help().StopHelp();
        advance(2000); // the start's kiss and lips are over
    }

    static constexpr QPointF NearCorner { 10, 10 };

    // These take a child number and hide the fixture's functions of the same name, which take a
    // node. Tools and icons are therefore tapped through PlayFixture::tap.
    void press(int child, QPointF local = NearCorner) { PlayFixture::press(cardPicture(child), local); }
    void release(int child) { PlayFixture::release(cardPicture(child), NearCorner); }
    // The held finger moves to `x`, `y` of the held card's picture.
    void move(int child, double x, double y) { drag(cardPicture(child), { x, y }); }
    // The held finger slides off the right edge of the view, where the row cannot follow it.
    void slideOffTheView(int child)
    {
        // The finger keeps the card's height and goes 50 past the right edge, so just the
        // horizontal position leaves the card.
        router().move({ state().ViewWidth + OffViewDistance, OnScreen(cardPicture(child)).y() });
    }
    static constexpr double OffViewDistance = 50;

    // A quick tap, then time for the page turn or the hair transition to finish.
    void tap(int child)
    {
        // No time passes between press and release, which makes this a tap and not a hold.
        press(child);
        release(child);
        advance(2500);
    }
};

TEST_F(CardChoiceTest, OnlyAQuickReleaseOnThePressedCardChooses)
{
    const int hairstyle = state().SelectedHairstyle;
    press(2);
    EXPECT_EQ(card(2).scale(), QPointF(1.3, 1.3));
    EXPECT_FALSE(ui().ToolsIconRectangle->hitTest()) << "no tool reacts while a card is held";
    // Half a second is already too long for a tap, so the release restores the card's size and the
    // tools but chooses nothing.
    advance(500);
    release(2);
    EXPECT_EQ(card(2).scale(), QPointF(1, 1));
    EXPECT_TRUE(ui().ToolsIconRectangle->hitTest());
    EXPECT_EQ(state().SelectedHairstyle, hairstyle) << "a long press chooses nothing";

    press(2);
    slideOffTheView(2);
    // Sent straight to the router, because release(2) would let go on the card again and count as
    // a choice.
    router().release({ state().ViewWidth + OffViewDistance, OnScreen(cardPicture(2)).y() }, MouseButton::Left);
    EXPECT_EQ(state().SelectedHairstyle, hairstyle) << "released after sliding off the card";
    EXPECT_EQ(card(2).scale(), QPointF(1, 1));

    tap(2);
    // The second page starts at item 9 in child 1, so child 2 is hairstyle 10.
    EXPECT_EQ(state().SelectedHairstyle, item(icHairstyle, 10));
    EXPECT_EQ(ui().HairImageViewer->bitmap().image(), PackPicture(QStringLiteral("hair_010_big")));
    // The card of what the doll wears shows the doll, and its slot holds this marker instead of
    // the item number.
    EXPECT_EQ(state().CardSlotShown[2], CardSlotDoll);
}

TEST_F(CardChoiceTest, CardsPutAwayTakeNoPress)
{
    const int hairstyle = state().SelectedHairstyle;
    form().cards().ShowCards(false);
    tap(2);
    // The card is not even found under the finger, so the press cannot reach it; the unchanged
    // hairstyle alone would not show that.
    EXPECT_NE(router().nodeAt(OnScreen(cardPicture(2))), &cardPicture(2));
    EXPECT_EQ(state().SelectedHairstyle, hairstyle);
    EXPECT_EQ(card(2).scale(), QPointF(1, 1));
}

struct PageTurnCase {
    const char* name;
    int fromPage;
    int arrowChild;
    int toPage;
};

class ArrowTest : public CardChoiceTest, public ::testing::WithParamInterface<PageTurnCase> { };

TEST_P(ArrowTest, ArrowsTurnThePagesRoundTheBook)
{
    const PageTurnCase c = GetParam();
    showPage(c.fromPage);
    tap(c.arrowChild);
    EXPECT_EQ(state().CurrentPage, c.toPage);
    EXPECT_FALSE(ui().LoadBitmapsIntoCardsAnimationTimer->enabled());
    // Child 1 holds the page's first item: 17 * 8 + 1 = 137 on page 18. The formula fits as long
    // as the doll does not wear that item, since its slot would then hold CardSlotDoll.
    EXPECT_EQ(state().CardSlotShown[1], (c.toPage - 1) * 8 + 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, ArrowTest,
    ::testing::Values(PageTurnCase { "LeftFromFirst", 1, 0, 18 }, PageTurnCase { "RightFromLast", 18, 9, 1 },
        PageTurnCase { "RightFromStart", 2, 9, 3 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardChoiceTest, TheWornAccessorysCardTakesItOffAndPutsItBack)
{
    const int child = childOf(icMask, 3);
    tap(child);
    EXPECT_EQ(state().SelectedMask, item(icMask, 3));
    EXPECT_TRUE(ui().MaskRectangle->visible());
    EXPECT_EQ(state().CardSlotShown[static_cast<std::size_t>(child)], CardSlotDoll);
    // No page turn comes between these taps, so the child number stays valid and the same card
    // switches the mask off and on.
    tap(child);
    EXPECT_EQ(state().SelectedMask, -1);
    EXPECT_FALSE(ui().MaskRectangle->visible());
    tap(child);
    EXPECT_EQ(state().SelectedMask, item(icMask, 3));
    EXPECT_TRUE(ui().MaskRectangle->visible());
}

TEST_F(CardChoiceTest, EarringsTakenOffStayOffWhenTheDressChanges)
{
    const int earrings = childOf(icEarrings, 2);
    tap(earrings);
    ASSERT_TRUE(ui().EarringsRectangle->visible());
    tap(earrings);
    ASSERT_FALSE(ui().EarringsRectangle->visible());
    tap(childOf(icDress, 7));
    EXPECT_FALSE(ui().EarringsRectangle->visible());
    // With no picture left, the earrings could not reappear even if the node were shown again.
    EXPECT_TRUE(ui().EarringsRectangle->fill().bitmap.isEmpty()) << "a taken-off item keeps no picture";
}

TEST_F(CardChoiceTest, AHairstyleAfterTheCostumeBringsTheDressBefore)
{
    // Worn first so that there is an ordinary dress to return to once the costume goes.
    tap(childOf(icDress, 5));
    tap(childOf(icDress, catalogue::CostumeDress));
    EXPECT_FALSE(ui().HairImageViewer->visible()) << "the costume covers the hair";
    EXPECT_FALSE(ui().LipsRectangle->visible());

    // The special hairstyle cannot go under the costume.
    tap(childOf(icHairstyle, catalogue::SpecialHairstyle));
    EXPECT_EQ(state().SelectedDress, item(icDress, catalogue::CostumeDress));

    // An ordinary hairstyle removes the costume, unlike the special one above, and the dress, hair
    // and lips come back with it.
    tap(childOf(icHairstyle, 4));
    EXPECT_EQ(state().SelectedHairstyle, item(icHairstyle, 4));
    EXPECT_EQ(state().SelectedDress, item(icDress, 5));
    EXPECT_EQ(ui().DressRectangle->fill().bitmap.image(), PackPicture(QStringLiteral("dress_005_big")));
    EXPECT_TRUE(ui().HairImageViewer->visible());
    EXPECT_TRUE(ui().LipsRectangle->visible());
}

TEST_F(CardChoiceTest, ADragPicksItsAxisMovesTheRowAndSwitchesAxis)
{
    const double rowY = card(4).y();
    const double rowX = card(4).x();
    press(4, { 10, 10 });
    // 3 across and 1 down from the press point is too little to settle on an axis.
    move(4, 13, 11);
    EXPECT_EQ(state().DragAxis, 0) << "not yet clear which way";
    move(4, 16, 10);
    EXPECT_EQ(state().DragAxis, 1);
    // The finger went from 10 to 16, so the row follows by 6. Card 0 lies four steps to the left
    // of card 4 and must keep that distance.
    EXPECT_DOUBLE_EQ(card(4).x(), rowX + 6);
    EXPECT_DOUBLE_EQ(card(0).x() - card(4).x(), -4 * state().CardStep) << "the whole row moves";
    EXPECT_DOUBLE_EQ(card(4).y(), rowY);

    // The row moved with the pointer, so the next move is measured from the same press point.
    move(4, 12, 40);
    // Positions are measured in the held picture, which has already gone 6 to the right. So x = 12
    // adds 12 - 10 = 2, making 8 in all, while 30 down against 2 across switches to the vertical
    // axis.
    EXPECT_EQ(state().DragAxis, 2);
    EXPECT_DOUBLE_EQ(card(4).x(), rowX + 8);
    release(4);
    EXPECT_EQ(state().DragAxis, 0);
}

TEST_F(CardChoiceTest, TheRowCannotBeDraggedOutOfTheView)
{
    press(4, { 10, 10 });
    const double leftArrowX = card(0).x();
    const double tooFar = state().ViewWidth - leftArrowX; // would leave the left arrow under 40 from the right edge
    move(4, 10 + tooFar, 10);
    EXPECT_EQ(state().DragAxis, 1);
    // A move that goes too far is refused as a whole, not shortened to the limit: the row stays
    // where it was although the axis has been set.
    EXPECT_DOUBLE_EQ(card(0).x(), leftArrowX);
}

TEST_F(CardChoiceTest, TheHairstyleJustShownChosenAgainDoesNothingUntilThePageTurnsBack)
{
    const int child = childOf(icHairstyle, 12);
    tap(child);
    ASSERT_EQ(state().ShownHairstyle, item(icHairstyle, 12));
    // Press and release without the wait in tap(), because the transition timer has to be looked
    // at before it runs out.
    press(child);
    release(child);
    EXPECT_FALSE(ui().TransitionEffectTimer->enabled()) << "the same hairstyle again";

    // The left arrow and then the right one lead back to the same page, so the child number still
    // stands for hairstyle 12.
    tap(0);
    tap(9);
    press(child);
    release(child);
    EXPECT_TRUE(ui().TransitionEffectTimer->enabled()) << "loaded again after a page turn and back";
    advance(2500);
    EXPECT_EQ(ui().HairImageViewer->bitmap().image(), PackPicture(QStringLiteral("hair_012_big")));
}

TEST_F(CardChoiceTest, TheCostumeThenAHairstyleKeepsTheLipsUnderALipPaintingMakeUpHidden)
{
    // A precondition: with a make-up that leaves the lips bare, the last check would fail for a
    // reason unrelated to the costume.
    ASSERT_TRUE(MakeupPaintsLips(4));
    tap(childOf(icMakeup, 4));
    tap(childOf(icDress, catalogue::CostumeDress));
    tap(childOf(icHairstyle, 3));
    EXPECT_TRUE(ui().HairImageViewer->visible());
    EXPECT_FALSE(ui().LipsRectangle->visible()) << "the make-up paints over them";
}

TEST_F(CardChoiceTest, TakingTheMakeUpOffUnderTheCostumeKeepsTheLipsHidden)
{
    const int makeup = childOf(icMakeup, 3);
    tap(makeup);
    tap(childOf(icDress, catalogue::CostumeDress));
    // Asks for the child again because the dress page is up by now. This second tap on the worn
    // make-up takes it off.
    tap(childOf(icMakeup, 3));
    EXPECT_EQ(state().SelectedMakeup, -1);
    EXPECT_FALSE(ui().LipsRectangle->visible()) << "the costume still covers the mouth";
    // An ordinary dress replaces the costume, and with no make-up left nothing hides the lips.
    tap(childOf(icDress, 6));
    EXPECT_TRUE(ui().LipsRectangle->visible());
}

struct SoundCase {
    const char* name;
    ItemCategory category;
    int number;
    bool kisses; // requests effect 5 and restarts the lips
};

class ChoiceSound : public CardChoiceTest, public ::testing::WithParamInterface<SoundCase> { };

TEST_P(ChoiceSound, HairAndDressKissButAccessoriesDoNot)
{
    const SoundCase& c = GetParam();
    const int child = childOf(c.category, c.number);
    // Cleared so that an effect requested earlier, during the start or a page turn, cannot pass
    // for this choice's kiss.
    state().PendingEffect = -1;
    ASSERT_FALSE(ui().LipsBitmapListAnimation->running());
    press(child);
    release(child);
    // Looked at without advancing the clock, since the lips stop by themselves after a while.
    EXPECT_EQ(state().PendingEffect, c.kisses ? KissEffect : -1);
    EXPECT_EQ(ui().LipsBitmapListAnimation->running(), c.kisses);
}

INSTANTIATE_TEST_SUITE_P(Categories, ChoiceSound,
    ::testing::Values(SoundCase { "Hairstyle", icHairstyle, 5, true }, SoundCase { "Dress", icDress, 9, true },
        SoundCase { "Mask", icMask, 2, false }, SoundCase { "MakeUp", icMakeup, 5, false },
        SoundCase { "Earrings", icEarrings, 3, false }, SoundCase { "Necklace", icNecklace, 4, false },
        SoundCase { "Hat", icHat, 1, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardChoiceTest, PressesWhileBusyOrWhileTheExitQuestionIsUpChooseNothing)
{
    // A press during a page turn, held until the turn is over: the tap that started the turn must not turn again.
    press(9);
    release(9);
    // The page number changes at the release, before the animation ends, so this is already the
    // new page.
    const int page = state().CurrentPage;
    advance(100);
    ASSERT_TRUE(ui().LoadBitmapsIntoCardsAnimationTimer->enabled());
    press(9);
    // The turn ends while the finger is still down, so the release falls in an idle moment. The
    // press must have been refused when it came, or the arrow would turn another page.
    advance(1500);
    ASSERT_FALSE(ui().LoadBitmapsIntoCardsAnimationTimer->enabled());
    release(9);
    EXPECT_EQ(state().CurrentPage, page) << "a press ignored while busy turns nothing";

    // A quick tap on another hairstyle while the hair changes.
    const int first = childOf(icHairstyle, 20);
    press(first);
    release(first);
    ASSERT_TRUE(ui().TransitionEffectTimer->enabled());
    // Hairstyle 21 lies on the same page next to 20, so the running transition is the one thing
    // that stops this choice.
    press(first + 1);
    release(first + 1);
    EXPECT_EQ(state().SelectedHairstyle, item(icHairstyle, 20));
    // Lets the hair finish, so that the presses below are refused because of the exit question and
    // not because of the transition.
    advance(2500);

    const int mask = childOf(icMask, 1);
    pressEscape();
    ASSERT_EQ(state().OverlayState, osExitConfirm);
    press(mask);
    EXPECT_EQ(card(mask).scale(), QPointF(1, 1));
    release(mask);
    EXPECT_EQ(state().SelectedMask, -1) << "the exit question takes no card";
}

TEST_F(CardChoiceTest, AHairstyleChosenWithColouredHairOnEndsOnTheGreyBase)
{
    Node& tools = *ui().ToolsIconRectangle;
    // Opens the tool panel, switches coloured hair on and closes the panel again; each wait lets
    // the panel settle before the next tap.
    PlayFixture::tap(tools);
    advance(600);
    PlayFixture::tap(*ui().ColoredHairIconRectangle);
    advance(600);
    PlayFixture::tap(tools);
    advance(600);
    ASSERT_TRUE(state().ColouredHairOn);

    tap(childOf(icHairstyle, 7));
    const QImage grey = PackPicture(QStringLiteral("hair_007_big_black"));
    // The hair and the coloured layer over it end on the same "_big_black" picture, and the
    // enabled effect on the layer supplies the colour.
    EXPECT_EQ(ui().HairImageViewer->bitmap().image(), grey);
    EXPECT_EQ(ui().ColoredHairRectangle->fill().bitmap.image(), grey);
    EXPECT_TRUE(ui().ColoredHairRectangle->visible());
    EXPECT_TRUE(ui().ColoredHairFillRGBEffect->enabled());
}

TEST_F(CardChoiceTest, TheDressCardsTellWhatTheSpecialHairstyleDressCovers)
{
    const int dress = childOf(icDress, 5);
    tap(dress);
    tap(childOf(icHairstyle, catalogue::SpecialHairstyle));
    // The special hairstyle brings a dress picture of its own, number 25, which is no card: the
    // catalogue's dresses end at 24.
    EXPECT_EQ(ui().DressRectangle->fill().bitmap.image(), PackPicture(QStringLiteral("dress_025_big")));
    // The result is not needed; the call brings the dress page back up, so that the slot read next
    // belongs to dress 5 and not to a hairstyle.
    childOf(icDress, 5);
    EXPECT_NE(state().CardSlotShown[static_cast<std::size_t>(dress)], CardSlotDoll)
        << "the doll does not wear dress 5 now";

    tap(dress);
    EXPECT_EQ(ui().DressRectangle->fill().bitmap.image(), PackPicture(QStringLiteral("dress_005_big")))
        << "its card puts it back on";
    EXPECT_EQ(state().CardSlotShown[static_cast<std::size_t>(dress)], CardSlotDoll);

    // Special hairstyle, costume, hairstyle: the dress that comes back is a real dress, the one chosen last.
    tap(childOf(icHairstyle, catalogue::SpecialHairstyle));
    tap(childOf(icDress, catalogue::CostumeDress));
    tap(childOf(icHairstyle, 2));
    // Two covers lay over dress 5 in turn, the special hairstyle's dress and the costume. What
    // returns must be the dress chosen from a card, not number 25.
    EXPECT_EQ(state().SelectedDress, item(icDress, 5));
    EXPECT_EQ(ui().DressRectangle->fill().bitmap.image(), PackPicture(QStringLiteral("dress_005_big")));
}

// The help still runs: the first press on a card only ends it.
class CardChoiceDuringHelp : public testing::PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlay();
        // Unlike CardChoiceTest, the help is left running; were it over already, the tests below
        // would prove nothing about it.
        ASSERT_TRUE(ui().HandPointHelpTimer->enabled());
    }
};

TEST_F(CardChoiceDuringHelp, TheLeftArrowPressedDuringTheHelpEndsItAndTurnsBack)
{
    const int page = state().CurrentPage;
    // The press ends the help at once and still counts as the start of a tap, so the quick release
    // turns the page.
    press(cardPicture(0));
    EXPECT_FALSE(ui().HandPointHelpTimer->enabled());
    release(cardPicture(0));
    EXPECT_EQ(state().CurrentPage, page - 1);
}

TEST_F(CardChoiceDuringHelp, ALongHoldOnTheArrowThatEndsTheHelpTurnsNothing)
{
    const int page = state().CurrentPage;
    press(cardPicture(0));
    // The help is over from the press on, but 600 ms is too long for a tap, so the release leaves
    // the page as it is.
    advance(600);
    release(cardPicture(0));
    EXPECT_EQ(state().CurrentPage, page);
}

} // namespace
} // namespace velmora
