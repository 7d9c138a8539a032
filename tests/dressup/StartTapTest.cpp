/*
 * Follows the game from the tap on the start picture: what the tap starts and shows, how saved
 * selections dress the doll, how the help runs and ends, the pulse of the start picture, the
 * change of hairstyle and the kiss. Tests begin with show when they need the start picture and
 * with startPlay when play must already be running. Time then moves through advance, and where an
 * exact moment or a single step matters, the test calls a timer's onTimer itself.
 */
#include "support/PlayFixture.h"

#include "audio/GameAudio.h"
#include "dressup/HairTransition.h"
#include "game/state/ItemCardState.h"
#include "platform/animations/BitmapListAnimation.h"
#include "platform/effects/BlurTransitionEffect.h"

namespace velmora {
namespace {

class StartTapTest : public testing::PlayFixture { };

TEST_F(StartTapTest, TheTapOnTheStartPictureStartsPlay)
{
    // Only shown, not started, because the tap on the picture is what is being tested.
    show();
    Node& start = *ui().StartImage;
    ASSERT_TRUE(start.visible());
    tap(start);

    EXPECT_EQ(state().OverlayState, osPlay);
    EXPECT_FALSE(start.visible());
    EXPECT_FALSE(ui().StartImageTimer->enabled());
    EXPECT_TRUE(form().audioPlayers().BackgroundMusicMediaPlayer.isPlaying());
    EXPECT_TRUE(ui().BackgroundMusicTimer->enabled());
    EXPECT_EQ(state().PendingEffect, KissEffect);
    EXPECT_TRUE(ui().LipsBitmapListAnimation->running());
    EXPECT_TRUE(state().CardsCreated);
    EXPECT_EQ(row().children().size(), std::size_t { CardCount + 1 }) << "ten cards and the help's hand";
    // The casts give the braced list one element type; the loop could not deduce it from different
    // node pointer types.
    for (Node* shown : { static_cast<Node*>(ui().HairImageViewer), static_cast<Node*>(ui().FaceRectangle),
             static_cast<Node*>(ui().DressRectangle), static_cast<Node*>(ui().EyesRectangle),
             static_cast<Node*>(ui().LipsRectangle), static_cast<Node*>(ui().ToolsIconRectangle) })
        EXPECT_TRUE(shown->visible()) << shown->name().toStdString();
    EXPECT_FALSE(ui().ToolsIconRectangle->hitTest()) << "no tool reacts during the help";
    EXPECT_EQ(ui().BackgroundImage3D->bitmap().image(), PackPicture(QStringLiteral("background_001")));
}

struct RestoreCase {
    const char* name;
    // Lines of the settings file, each ended by a newline.
    const char* settings;
    ItemCategory category;
    // The number within the category; the test adds the category's First to get the index kept in
    // the state.
    int expectedNumber;
    const char* expectedPicture;
};

class RestoredSelectionTest : public StartTapTest, public ::testing::WithParamInterface<RestoreCase> { };

TEST_P(RestoredSelectionTest, TheTapDressesTheDollFromTheSavedSelections)
{
    const RestoreCase c = GetParam();
    // Must come before startPlay, which takes the selections over from the settings.
    writeSettings(QString::fromLatin1(c.settings));
    startPlay();
    const GameState& s = state();
    const int first = s.ItemCatalogue[c.category].First;
    const QImage expected = PackPicture(QString::fromLatin1(c.expectedPicture));
    // Each category has its own selection field and layer. A new row with another category lands
    // in default and fails, so it cannot pass unchecked.
    switch (c.category) {
    case icHairstyle:
        EXPECT_EQ(s.SelectedHairstyle, first + c.expectedNumber);
        EXPECT_EQ(ui().HairImageViewer->bitmap().image(), expected);
        break;
    case icDress:
        EXPECT_EQ(s.SelectedDress, first + c.expectedNumber);
        EXPECT_EQ(s.ShownDress, s.SelectedDress);
        EXPECT_EQ(ui().DressRectangle->fill().bitmap.image(), expected);
        break;
    case icNecklace:
        EXPECT_EQ(s.SelectedNecklace, first + c.expectedNumber);
        EXPECT_TRUE(ui().NecklaceRectangle->visible());
        EXPECT_EQ(ui().NecklaceRectangle->fill().bitmap.image(), expected);
        break;
    default:
        FAIL() << "no check for this category";
    }
}

// In the first two rows the saved number is replaced at the start: hairstyle 22 becomes 15 and
// dress 24 becomes 2. The necklace row also sets load_all_saved_settings, and its saved 3 is kept.
INSTANTIATE_TEST_SUITE_P(Saved, RestoredSelectionTest,
    ::testing::Values(RestoreCase { "SpecialHairstyleStartsAsTheDefault", "selected_hairstyle=22\n", icHairstyle, 15,
                          "hair_015_big" },
        RestoreCase { "CostumeDressStartsAsTheDefault", "selected_dress=24\n", icDress, 2, "dress_002_big" },
        RestoreCase {
            "NecklaceIsWorn", "load_all_saved_settings=1\nselected_necklace=3\n", icNecklace, 3, "necklace_003_big" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartTapTest, TheHelpGlidesWobblesFadesAndThenTheCardsTakePresses)
{
    startPlay();
    // The pointer is good only while the help runs. After the last advance the test looks at the
    // state's own pointer, which is then null, and no longer touches this one.
    const Layer3DNode* hand = state().HandPointerLayer;
    ASSERT_NE(hand, nullptr);
    for (int i = 0; i < CardCount; ++i)
        EXPECT_TRUE(cardPicture(i).hitTest()) << "a press on a card ends the help";

    // The help's own ticks run every 40 ms; the checks look in between, at the exact moments.
    advance(500);
    // With ticks every 40 ms the last one before 500 ms falls at 480, so an extra call moves the
    // hand to the exact moment, half way between start and target.
    ui().HandPointHelpTimer->onTimer();
    EXPECT_DOUBLE_EQ(hand->x(), (state().HandStartX + state().HandTargetX) / 2);
    EXPECT_DOUBLE_EQ(hand->y(), (state().HandStartY + state().HandTargetY) / 2);

    advance(2500);
    // This is 3000 ms into the help, and a smaller y lies higher up.
    EXPECT_LT(card(5).y(), state().HelpRowY) << "the row rises while it wobbles";

    advance(6000);
    // At 9000 ms in all the hand is half faded; one second later the help has removed it and
    // stopped its timer.
    ui().HandPointHelpTimer->onTimer();
    EXPECT_DOUBLE_EQ(hand->opacity(), 0.5);

    advance(1000);
    EXPECT_EQ(state().HandPointerLayer, nullptr);
    EXPECT_FALSE(ui().HandPointHelpTimer->enabled());
    EXPECT_EQ(row().children().size(), std::size_t { CardCount });
    EXPECT_TRUE(state().HelpShown);
    EXPECT_TRUE(ui().ToolsIconRectangle->hitTest());
    for (int i = 0; i < CardCount; ++i)
        EXPECT_TRUE(cardPicture(i).hitTest());
}

TEST_F(StartTapTest, PressingACardDuringTheHelpOnlyEndsTheHelp)
{
    startPlay();
    // Remembered because a press on a card would normally choose an item; during the help the
    // selection must stay as it was.
    const int hairstyle = state().SelectedHairstyle;
    advance(200);
    tap(cardPicture(3));

    EXPECT_EQ(state().HandPointerLayer, nullptr);
    EXPECT_EQ(row().children().size(), std::size_t { CardCount });
    EXPECT_EQ(state().SelectedHairstyle, hairstyle);
    EXPECT_TRUE(ui().ToolsIconRectangle->hitTest());
}

TEST_F(StartTapTest, ThePulseGrowsPastItsTopAndShrinksBelowItsBottom)
{
    show();
    GameState& s = state();
    Node& start = *ui().StartImage;
    // Small limits of the test's own, so that the pulse reaches its top within a few ticks.
    s.StartImageMinSize = 40;
    s.StartImageMaxSize = 100;
    s.StartImageGrowing = true;
    start.setSize(90, 80);

    // A growing tick multiplies both sides by 1.05, as in 90 to 94.5 and 80 to 84; a shrinking one
    // multiplies by 0.95. The top of 100 is compared with the height before the tick: the width
    // passes 100 at the third tick and growth goes on, until the sixth tick finds a height of
    // 102.1.
    const struct {
        double width, height;
        bool growingAfter;
    } ticks[] = {
        { 94.5, 84.0, true }, // 80 is not above the top: grow
        { 99.225, 88.2, true },
        { 104.18625, 92.61, true },
        { 109.3955625, 97.2405, true },
        { 114.865340625, 102.102525, true },
        { 120.60860765625, 107.20765125, false }, // 102.1 was above the top: this tick still grows, then turns
        { 114.5781772734375, 101.8472686875, false },
    };
    for (const auto& t : ticks) {
        ui().StartImageTimer->onTimer();
        EXPECT_NEAR(start.width(), t.width, 1e-9);
        EXPECT_NEAR(start.height(), t.height, 1e-9);
        EXPECT_EQ(s.StartImageGrowing, t.growingAfter);
    }
    // Shrinking stops once the width is below the bottom.
    start.setSize(39, 35);
    // The width of 39 is already below 40, so this tick still shrinks it, to 37.05, and then turns
    // the pulse back to growing.
    s.StartImageGrowing = false;
    ui().StartImageTimer->onTimer();
    EXPECT_TRUE(s.StartImageGrowing);
    EXPECT_NEAR(start.width(), 39 * 0.95, 1e-9);
    // Centred on the doll's lips.
    EXPECT_NEAR(start.x() + start.width() / 2, s.DollWidth * 0.526, 1e-9);
    EXPECT_NEAR(start.y() + start.height() / 2, s.DollHeight * 0.492, 1e-9);
}

TEST_F(StartTapTest, AHairstyleTransitionEndsShowingTheNewHair)
{
    startPlay();
    GameState& s = state();
    // The bitmaps are set by hand in place of a press on a card. Both hold the same picture, so
    // the final check does not depend on which of them the transition shows last.
    s.NextHairBitmap = Bitmap(QImage(PackPicture(QStringLiteral("hair_003_big"))));
    s.ColouredHairBitmap = s.NextHairBitmap;
    StartHairTransition(form().context());
    BlurTransitionEffect* blur = ui().BlurTransitionEffect;
    ASSERT_NE(blur, nullptr);
    EXPECT_TRUE(blur->enabled());

    advance(760);
    // After 760 ms the blur is about half way, with 1.5 allowed for the timer's steps. The next
    // 780 ms bring the total to 1540, past the end.
    EXPECT_NEAR(blur->progress(), 50, 1.5);
    EXPECT_TRUE(ui().TransitionEffectTimer->enabled());
    advance(780);
    EXPECT_FALSE(ui().TransitionEffectTimer->enabled());
    EXPECT_FALSE(blur->enabled());
    EXPECT_EQ(ui().HairImageViewer->bitmap().image(), s.ColouredHairBitmap.image());
    EXPECT_TRUE(ui().ColoredHairRectangle->visible());
}

TEST_F(StartTapTest, TappingTheLipsKissesAgain)
{
    startPlay();
    // Starting play already sets off one kiss. It must be over first, or the running animation
    // would prove nothing about the tap.
    advance(1500);
    ASSERT_FALSE(ui().LipsBitmapListAnimation->running());
    // Overwrites the sound left from the start, so KissEffect below can only come from the tap.
    state().PendingEffect = -1;
    tap(*ui().LipsRectangle);
    EXPECT_TRUE(ui().LipsBitmapListAnimation->running());
    EXPECT_EQ(state().PendingEffect, KissEffect);
}

} // namespace
} // namespace velmora
