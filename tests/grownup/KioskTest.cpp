#include "app/SavedSettings.h"
#include "dressup/CatalogueSetUp.h"
#include "support/GrownUpFixture.h"

#include <functional>

namespace velmora {
namespace {

// Kiosk mode as the settings file asks for it: the window is full screen from the start, and the close request runs
// through the form as the real window runs it.
class KioskTest : public testing::GrownUpFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        writeSettings(QStringLiteral("[GrownUp]\nlock_closing=1\n"));
        window().onRequestClose = [this] { closed = form().closeRequested(); };
        startPlayWithoutHelp(SettleMs);
    }

    bool closed = false;
};

TEST_F(KioskTest, StartsAndStaysFullScreen)
{
    EXPECT_TRUE(window().fullScreen);
    form().onKeyDown(GameKey::Enter);
    EXPECT_TRUE(window().fullScreen);
}

struct CloseWay {
    const char* name;
    std::function<void(TVelmoraMainForm&, testing::FakeWindow&)> ask;
};

class KioskCloseTest : public KioskTest, public ::testing::WithParamInterface<CloseWay> { };

TEST_P(KioskCloseTest, TurnsTheCloseRequestIntoTheGate)
{
    GetParam().ask(form(), window());
    EXPECT_FALSE(closed);
    EXPECT_EQ(state().GateAt, GateStage::Locked);
    EXPECT_NE(state().OverlayState, osExitConfirm);
    EXPECT_FALSE(ui().NoIconRectangle->visible()) << "no exit question";
    EXPECT_TRUE(corner().GateVeilRectangle->visible());
    EXPECT_EQ(corner().GateQuestionText->text(), QStringLiteral("For grown-ups: hold the lock for three seconds"));
    // Asking again while the gate is up changes nothing.
    GetParam().ask(form(), window());
    EXPECT_EQ(state().GateAt, GateStage::Locked);

    // A short hold is nothing; a long one brings the question; the right answer brings the exit question.
    hold(*corner().GateLockRectangle, 1000);
    advance(100);
    EXPECT_EQ(state().GateAt, GateStage::Locked);
    hold(*corner().GateLockRectangle, HoldMs);
    ASSERT_EQ(state().GateAt, GateStage::Question);
    answerRight();
    EXPECT_EQ(state().OverlayState, osExitConfirm);
    EXPECT_TRUE(ui().YesIconRectangle->visible());
    EXPECT_FALSE(closed);
    tap(*ui().YesIconRectangle);
    EXPECT_TRUE(closed);
}

INSTANTIATE_TEST_SUITE_P(Ways, KioskCloseTest,
    ::testing::Values(
        CloseWay { "CloseButton", [](TVelmoraMainForm&, testing::FakeWindow& window) { window.requestClose(); } },
        CloseWay { "Escape", [](TVelmoraMainForm& form, testing::FakeWindow&) { form.onKeyDown(GameKey::Escape); } },
        CloseWay { "Back", [](TVelmoraMainForm& form, testing::FakeWindow&) { form.onKeyUp(GameKey::Back); } }),
    [](const ::testing::TestParamInfo<CloseWay>& info) { return info.param.name; });

TEST_F(KioskTest, AWrongAnswerLeavesTheGamePlaying)
{
    window().requestClose();
    hold(*corner().GateLockRectangle, HoldMs);
    answerWrong();
    EXPECT_FALSE(closed);
    EXPECT_EQ(state().GateAt, GateStage::Closed);
    EXPECT_EQ(state().OverlayState, osPlay);
    EXPECT_FALSE(corner().GrownUpLayer3D->visible());
    // And the next close request meets the gate again.
    window().requestClose();
    EXPECT_EQ(state().GateAt, GateStage::Locked);
}

TEST_F(KioskTest, ATerminationSignalStillSavesAndEnds)
{
    chooseCard(icHairstyle, 7);
    form().endingNow();
    GameState reread(clock());
    reread.IniPath = state().IniPath;
    SetItemCounts(reread);
    BuildCardTables(reread);
    LoadSavedSettings(reread);
    EXPECT_EQ(reread.SelectedHairstyle, item(icHairstyle, 7));
    EXPECT_TRUE(reread.LockClosing);
}

} // namespace
} // namespace velmora
