#include "overlays/WarningCallout.h"
#include "support/FormFixture.h"
#include "platform/Nodes.h"

namespace velmora {
namespace {

constexpr int TickMs = 100;

class WarningCalloutTest : public testing::FormFixture {
protected:
    void SetUp() override { createForm(); }

    Node& callout() { return *form().controls().WarningCalloutRectangle; }
    Timer& timer() { return *form().controls().WarningTimer; }
    void show(const QString& text, int ticks) { form().context().ShowWarning(text, ticks); }
    // The text on screen, or nothing while the callout is hidden.
    QString shown() { return callout().visible() ? form().controls().WarningText->text() : QString(); }
    void tick(int count = 1) { clock().advance(std::int64_t { count } * TickMs); }
};

class WarningDurationTest : public WarningCalloutTest, public ::testing::WithParamInterface<int> { };

// A message of D ticks is fully visible for D ticks, fades through eight visible steps and is gone on tick D + 9.
TEST_P(WarningDurationTest, StaysFadesAndHidesOnTickDPlusNine)
{
    const int duration = GetParam();
    show(QStringLiteral("hello"), duration);
    tick(duration);
    EXPECT_TRUE(callout().visible());
    EXPECT_EQ(callout().opacity(), 1.0);

    for (int step = 1; step <= 8; ++step) {
        tick();
        ASSERT_TRUE(callout().visible()) << "fading tick " << step;
        EXPECT_NEAR(callout().opacity(), 1.0 - 0.1 * step, 1e-6) << "fading tick " << step;
        EXPECT_TRUE(timer().enabled());
    }
    tick();
    EXPECT_FALSE(callout().visible());
    EXPECT_FALSE(timer().enabled());
    EXPECT_EQ(form().state().WarningTickCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Durations, WarningDurationTest, ::testing::Values(0, 1, 50, 200));

TEST_F(WarningCalloutTest, FiftyTickMessageLastsFiveThousandNineHundredMs)
{
    show(QStringLiteral("hello"), WarningTicksStandard);
    clock().advance(5899);
    EXPECT_TRUE(callout().visible());
    clock().advance(1);
    EXPECT_FALSE(callout().visible());
}

// A new message over a fading one starts again at full opacity with its own count.
TEST_F(WarningCalloutTest, NewMessageAtTickFiftyFiveRestartsTheCount)
{
    show(QStringLiteral("first"), WarningTicksStandard);
    tick(55);
    EXPECT_NEAR(callout().opacity(), 0.5, 1e-6);

    show(QStringLiteral("second"), WarningTicksStandard);
    EXPECT_EQ(callout().opacity(), 1.0);
    EXPECT_EQ(form().state().WarningTickCount, 0);
    EXPECT_EQ(form().state().WarningDurationTicks, WarningTicksStandard);

    tick(58);
    EXPECT_TRUE(callout().visible());
    tick();
    EXPECT_FALSE(callout().visible());
}

// The callout is the top child of its layer once shown, so nothing on the tool layer covers the message.
TEST_F(WarningCalloutTest, ShownOnTopOfItsLayer)
{
    show(QStringLiteral("hello"), 5);
    const auto& siblings = form().controls().ToolsLayer3D->children();
    EXPECT_EQ(siblings.back().get(), &callout());
}

// Several faults found at once (a missing music file and a damaged effect track, say) are all seen: each waits for
// the one before it to fade, and one asked for twice is shown once.
TEST_F(WarningCalloutTest, MessagesArrivingTogetherAreShownOneAfterAnother)
{
    show(QStringLiteral("first"), 5);
    tick(2);
    show(QStringLiteral("second"), 5);
    show(QStringLiteral("third"), 5);
    show(QStringLiteral("second"), 5);
    EXPECT_EQ(shown(), QStringLiteral("first"));
    EXPECT_EQ(form().state().WarningTickCount, 2) << "the first one's time goes on";

    // A five-tick message is gone on its fourteenth tick.
    tick(11);
    EXPECT_EQ(shown(), QStringLiteral("first")) << "still fading";
    for (const char* next : { "second", "third" }) {
        tick();
        ASSERT_EQ(shown(), QString::fromLatin1(next));
        EXPECT_EQ(callout().opacity(), 1.0);
        tick(13);
        EXPECT_EQ(shown(), QString::fromLatin1(next)) << "still fading";
    }
    tick();
    EXPECT_EQ(shown(), QString());
    EXPECT_FALSE(timer().enabled());
}

TEST_F(WarningCalloutTest, AMessageToldOnceIsNotToldAgain)
{
    const WarningCallout warnings(form().context());
    EXPECT_TRUE(warnings.ShowWarningOnce(QLatin1StringView("topic"), QStringLiteral("once"), 5));
    tick(14);
    EXPECT_FALSE(warnings.ShowWarningOnce(QLatin1StringView("topic"), QStringLiteral("once more"), 5));
    EXPECT_EQ(shown(), QString());
    EXPECT_TRUE(warnings.ShowWarningOnce(QLatin1StringView("other topic"), QStringLiteral("other"), 5));
    EXPECT_EQ(shown(), QStringLiteral("other"));
}

// A lasting message never fades; another message shows over it for its time, and then it is back, larger again.
TEST_F(WarningCalloutTest, ALastingMessageStaysAndComesBackAfterAnother)
{
    const WarningCallout warnings(form().context());
    warnings.ShowLastingWarning(QStringLiteral("for good"));
    const auto size = [this] { return QSizeF(callout().width(), callout().height()); };
    const QSizeF lastingSize = size();
    EXPECT_GT(lastingSize.width(), WarningCalloutSize.width());
    tick(10'000);
    EXPECT_EQ(shown(), QStringLiteral("for good"));
    EXPECT_EQ(callout().opacity(), 1.0);

    show(QStringLiteral("meanwhile"), 5);
    EXPECT_EQ(shown(), QStringLiteral("meanwhile"));
    EXPECT_EQ(size(), WarningCalloutSize);
    tick(14);
    EXPECT_EQ(shown(), QStringLiteral("for good"));
    EXPECT_EQ(size(), lastingSize);

    warnings.HideWarning();
    tick(100);
    EXPECT_EQ(shown(), QString());
}

} // namespace
} // namespace velmora
