#include "game/InputGuards.h"

#include "support/FormFixture.h"
#include "game/GameState.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The guards on a fresh state whose press stopwatch the start-up load has just started.
class InputGuardsTest : public ::testing::Test {
protected:
    InputGuardsTest()
    {
        state.PressStopwatch.reset();
        state.PressStopwatch.start();
        clock.advance(DefaultTapWindowMs);
    }

    // A press that the guard accepts, held for `holdMs`, then released.
    void acceptedTap(std::int64_t holdMs)
    {
        ASSERT_TRUE(PressGuard(state));
        clock.advance(holdMs);
        ReleaseGuard(state);
    }

    ManualClock clock;
    GameState state { clock };
};

TEST_F(InputGuardsTest, FirstPressWaitsForTheWindowAfterTheLoadStartedTheStopwatch)
{
    ManualClock fresh;
    GameState loaded(fresh);
    loaded.PressStopwatch.start();
    fresh.advance(DefaultTapWindowMs - 1);
    EXPECT_FALSE(PressGuard(loaded));
    fresh.advance(1);
    EXPECT_TRUE(PressGuard(loaded));
}

TEST_F(InputGuardsTest, SecondPressWithinTheWindowIsDroppedEvenAfterARelease)
{
    acceptedTap(100);
    clock.advance(DefaultTapWindowMs - 100 - 1);
    EXPECT_FALSE(PressGuard(state));
    clock.advance(1);
    EXPECT_TRUE(PressGuard(state));
}

struct HoldCase {
    std::int64_t holdMs;
    bool isTap;
};

class TapGuardTest : public InputGuardsTest, public ::testing::WithParamInterface<HoldCase> { };

TEST_P(TapGuardTest, JudgesThePressByHowLongItWasHeld)
{
    acceptedTap(GetParam().holdMs);
    clock.advance(10'000); // the release stopped the stopwatch: time after it does not count
    EXPECT_EQ(TapGuard(state), GetParam().isTap);
}

INSTANTIATE_TEST_SUITE_P(Holds, TapGuardTest,
    ::testing::Values(HoldCase { 0, true }, HoldCase { 499, true }, HoldCase { 500, true }, HoldCase { 501, false },
        HoldCase { 600, false }),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return "Held" + std::to_string(info.param.holdMs) + "ms"; });

// The click after a dropped press is judged by the last accepted press, which a quick tap keeps short.
TEST_F(InputGuardsTest, ClickAfterADroppedPressUsesTheAcceptedPressLength)
{
    acceptedTap(80);
    clock.advance(100);
    ASSERT_FALSE(PressGuard(state));
    clock.advance(700); // held long, but this press was never accepted
    ReleaseGuard(state);
    EXPECT_TRUE(TapGuard(state));
}

class BusyTest : public testing::FormFixture, public ::testing::WithParamInterface<std::tuple<bool, bool>> { };

TEST_P(BusyTest, BusyWhileTheTransitionOrThePageFlipRuns)
{
    Controls& ui = createForm().controls();
    const auto [transition, pageFlip] = GetParam();
    ui.TransitionEffectTimer->setEnabled(transition);
    ui.LoadBitmapsIntoCardsAnimationTimer->setEnabled(pageFlip);
    EXPECT_EQ(IsBusy(ui), transition || pageFlip);
}

INSTANTIATE_TEST_SUITE_P(Timers, BusyTest, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& info) {
        return std::string(std::get<0>(info.param) ? "Transition" : "NoTransition")
            + (std::get<1>(info.param) ? "PageFlip" : "NoPageFlip");
    });

} // namespace
} // namespace velmora
