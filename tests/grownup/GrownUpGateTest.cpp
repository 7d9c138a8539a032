#include "game/SoundNames.h"
#include "grownup/GateQuestion.h"
#include "support/GrownUpFixture.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {
namespace {

using GrownUpGateTest = testing::GrownUpFixture;

TEST_F(GrownUpGateTest, AHoldShorterThanThreeSecondsOpensNothing)
{
    openAbout();
    Node& door = *ui().AboutIconRectangle;
    EXPECT_TRUE(door.visible()) << "the about page shows the corner's door";

    press(door);
    advance(1500);
    // The ring fills with the hold: half of it after half the time.
    ASSERT_TRUE(corner().GateRingPie->visible());
    EXPECT_NEAR(corner().GateRingPie->endAngle() - corner().GateRingPie->startAngle(), 180, 4);
    advance(1400);
    release(door);
    advance(500);

    EXPECT_EQ(state().GateAt, GateStage::Closed);
    EXPECT_FALSE(corner().GateRingPie->visible());
    EXPECT_FALSE(corner().GateVeilRectangle->visible());
    EXPECT_FALSE(corner().GrownUpLayer3D->visible());
    EXPECT_EQ(state().OverlayState, osAbout);
    // A tap on the door is no way in either, and does not open the about page again with its sound.
    tap(door);
    EXPECT_NE(state().PendingEffect, AboutEffect);
    advance(SettleMs);
    EXPECT_EQ(state().GateAt, GateStage::Closed);
    EXPECT_TRUE(door.visible());
}

TEST_F(GrownUpGateTest, AThreeSecondHoldAsksASumInWordsWithFourNumbersToChoose)
{
    askAtTheAboutPage();
    EXPECT_TRUE(corner().GateVeilRectangle->visible());
    EXPECT_FALSE(corner().GateRingPie->visible());
    EXPECT_EQ(corner().GateQuestionText->text(), QStringLiteral("For grown-ups: what is seven plus five?"));
    QStringList answers;
    for (const ButtonNode* answer : corner().GateAnswerButtons) {
        EXPECT_TRUE(answer->visible());
        answers << answer->text();
    }
    EXPECT_EQ(answers, (QStringList { "9", "10", "11", "12" }));
    EXPECT_EQ(state().GateQuestion.RightAnswer, 3u);
}

TEST_F(GrownUpGateTest, AWrongAnswerClosesTheGateQuietly)
{
    askAtTheAboutPage();
    advance(SettleMs);
    const std::size_t wrong = (state().GateQuestion.RightAnswer + 1) % GateAnswerCount;
    tap(*corner().GateAnswerButtons.at(wrong));
    EXPECT_EQ(state().PendingEffect, -1) << "no sound";
    EXPECT_EQ(state().GateAt, GateStage::Closed);
    EXPECT_FALSE(corner().GateVeilRectangle->visible());
    EXPECT_FALSE(corner().CornerRectangle->visible());
    EXPECT_EQ(state().OverlayState, osAbout);
    EXPECT_TRUE(ui().AboutRectangle->visible());
}

TEST_F(GrownUpGateTest, ATapBesideTheCardClosesItToo)
{
    askAtTheAboutPage();
    press(*corner().GateVeilRectangle, QPointF(2, 2));
    release(*corner().GateVeilRectangle, QPointF(2, 2));
    EXPECT_EQ(state().GateAt, GateStage::Closed);
    EXPECT_FALSE(corner().GateVeilRectangle->visible());
}

TEST_F(GrownUpGateTest, TheRightAnswerOpensTheCornerOverEverything)
{
    askAtTheAboutPage();
    answerRight();
    EXPECT_EQ(state().OverlayState, osGrownUp);
    EXPECT_TRUE(corner().CornerRectangle->visible());
    EXPECT_TRUE(corner().GrownUpLayer3D->visible());
    EXPECT_FALSE(ui().AboutRectangle->visible());
    // Its page covers the view.
    EXPECT_EQ(corner().CornerRectangle->width(), state().ViewWidth);
    EXPECT_EQ(corner().CornerRectangle->height(), state().ViewHeight);

    leaveCorner();
    EXPECT_EQ(state().OverlayState, osPlay);
    EXPECT_FALSE(corner().GrownUpLayer3D->visible());
    EXPECT_TRUE(ui().ToolsIconRectangle->visible());
}

TEST_F(GrownUpGateTest, NothingOfTheCornerTakesAFingerWithoutTheGate)
{
    // In play and in the settings, the corner's plane is hidden: a finger anywhere reaches the game, not a switch.
    EXPECT_FALSE(corner().GrownUpLayer3D->visible());
    openSettings();
    EXPECT_FALSE(corner().GrownUpLayer3D->visible());
    // Holding the about icon in the settings opens nothing: there it is the way to the about page.
    hold(*ui().AboutIconRectangle, HoldMs);
    EXPECT_EQ(state().GateAt, GateStage::Closed);
    EXPECT_NE(state().OverlayState, osGrownUp);
}

// Every question: four different answers in rising order, the sum among them, the wrong ones near it.
TEST(GateQuestionTest, OffersTheSumAmongThreeNearbyWrongAnswers)
{
    for (const std::vector<int>& picks :
        std::vector<std::vector<int>> { { 0, 0, 0, 0, 0 }, { 7, 7, 5, 4, 3 }, { 3, 6, 2, 4, 1 }, { 1, 0, 5, 0, 3 } }) {
        testing::FakeRandom random(picks);
        const GateQuestionState question = MakeGateQuestion(&random);
        const int sum = question.First + question.Second;
        EXPECT_GE(question.First, GateSmallestNumber);
        EXPECT_LE(question.Second, GateLargestNumber);
        EXPECT_EQ(question.Answers.at(question.RightAnswer), sum);
        EXPECT_TRUE(std::ranges::is_sorted(question.Answers));
        EXPECT_EQ(std::ranges::adjacent_find(question.Answers), question.Answers.end());
        for (int answer : question.Answers)
            EXPECT_LE(std::abs(answer - sum), GateWrongAnswerReach);
    }
}

} // namespace
} // namespace velmora
