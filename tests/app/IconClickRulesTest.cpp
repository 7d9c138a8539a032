#include "support/FormFixture.h"
#include "game/IconTable.h"
#include "platform/Nodes.h"
#include "platform/animations/PathAnimation.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// What decides whether a click reaches the icon's owner.
enum class Moment { QuickTap, HeldPress, WhileBusy, WhileFlying };

struct RuleCase {
    const char* name;
    Moment moment;
};

class IconClickRules : public testing::FormFixture, public ::testing::WithParamInterface<RuleCase> {
protected:
    // The press that ends in the click: its length is what the tap test judges.
    void pressFor(std::int64_t ms)
    {
        GameState& state = form().context().state;
        state.TapStopwatch.restart();
        clock().advance(ms);
        state.TapStopwatch.stop();
    }

    static bool Expected(const IconEntry& entry, Moment moment)
    {
        switch (entry.Tap) {
        case IconTapRule::TapTest:
            return moment == Moment::QuickTap || (moment == Moment::WhileFlying && !entry.FliesWithPanel);
        case IconTapRule::NotBusy:
            return moment != Moment::WhileBusy;
        case IconTapRule::Always:
            return true;
        case IconTapRule::NoClick:
            break;
        }
        return false;
    }
};

// Every icon's click, bound once by the press protocol, reaches its owner exactly when the row's rule lets it.
TEST_P(IconClickRules, TheOwnersClickRunsOnlyWhenTheRowsRuleLetsIt)
{
    const Moment moment = GetParam().moment;
    const GameContext& context = createForm().context();
    const Controls& ui = context.controls;
    for (const IconEntry& entry : IconTable) {
        Node& icon = *(ui.*entry.Icon);
        SCOPED_TRACE(icon.name().toStdString());
        if (entry.Tap == IconTapRule::NoClick) {
            EXPECT_FALSE(icon.onClick) << "an icon without a click has no click handler";
            continue;
        }
        int clicks = 0;
        context.clicks.Register(entry.Icon, [&clicks] { ++clicks; });
        pressFor(moment == Moment::HeldPress ? DefaultTapWindowMs + 1 : 10);
        ui.TransitionEffectTimer->setEnabled(moment == Moment::WhileBusy);
        PathAnimation& flight = *(ui.*entry.Flight);
        if (moment == Moment::WhileFlying) {
            // A flight runs only for an icon on show.
            icon.setVisible(true);
            flight.start();
            ASSERT_TRUE(flight.running());
        }
        ASSERT_TRUE(icon.onClick);
        icon.onClick(icon);
        flight.stop();
        EXPECT_EQ(clicks, Expected(entry, moment) ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, IconClickRules,
    ::testing::Values(RuleCase { "QuickTap", Moment::QuickTap }, RuleCase { "HeldPress", Moment::HeldPress },
        RuleCase { "WhileBusy", Moment::WhileBusy }, RuleCase { "WhileFlying", Moment::WhileFlying }),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
