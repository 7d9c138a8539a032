#pragma once

#include "support/OverlayFixture.h"

namespace velmora::testing {

// Play at 640 x 480 with the tool panel open, chance fixed so that the gate asks "seven plus five", and a finger
// that finds its way into the grown-up corner as a grown-up would: through the about page and a three-second hold.
class GrownUpFixture : public OverlayFixture {
protected:
    // 2 + 5 and 2 + 3; the wrong answers are then 9, 10 and 11, so the answers read 9, 10, 11, 12.
    RandomSource* random() override { return &m_random; }

    GrownUpControls& corner() { return ui().GrownUp; }

    // A finger holds `door` for `ms` and lifts.
    void hold(Node& door, int ms)
    {
        press(door);
        advance(ms);
        release(door);
    }
    // Holds the about icon of the about page long enough for the question.
    void askAtTheAboutPage()
    {
        openAbout();
        hold(*ui().AboutIconRectangle, HoldMs);
        ASSERT_EQ(state().GateAt, GateStage::Question);
    }
    void answerRight() { tapAndSettle(*corner().GateAnswerButtons.at(state().GateQuestion.RightAnswer)); }
    void answerWrong()
    {
        const std::size_t wrong = (state().GateQuestion.RightAnswer + 1) % GateAnswerCount;
        tapAndSettle(*corner().GateAnswerButtons.at(wrong));
    }
    void openCorner()
    {
        askAtTheAboutPage();
        answerRight();
        ASSERT_EQ(state().OverlayState, osGrownUp);
    }
    // The corner's done icon: back to play.
    void leaveCorner() { tapAndSettle(*corner().CornerDoneIconRectangle); }

    // Three seconds and a tick of the hold's timer.
    static constexpr int HoldMs = 3050;

private:
    FakeRandom m_random { { 5, 3, 0, 0, 0 } };
};

} // namespace velmora::testing
