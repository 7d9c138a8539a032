/*
 * Checks the low-memory warning from the byte count up to the callout on screen. The pure steps
 * come first: InstalledMemoryMbFrom() turns an optional byte count into whole megabytes, and
 * MemoryWarningFor() turns those into a text and a duration in ticks, or into nothing. Fake memory
 * devices then feed the same figure to a real form, once just after creation and once through the
 * start-up load. The last test asks the machine it runs on.
 */
#include "support/FormFixture.h"
#include "app/MemoryCheck.h"
#include "app/SystemMemoryQuery.h"
#include "support/PlayFixture.h"
#include "platform/Nodes.h"
#include "support/FakeDevices.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// 64 bits wide, because 8192 * MiB is 2^33 and would overflow a 32-bit type.
constexpr std::uint64_t MiB = 1024 * 1024;

struct MemoryCase {
    std::optional<std::uint64_t> installedBytes;
    std::int64_t expectedMb;
    int expectedTicks; // 0: no warning
    const char* expectedRequirement;
};

class MemoryThresholdTest : public ::testing::TestWithParam<MemoryCase> { };

TEST_P(MemoryThresholdTest, WarnsBelowTheThresholds)
{
    const MemoryCase& c = GetParam();
    const std::int64_t mb = InstalledMemoryMbFrom(c.installedBytes);
    EXPECT_EQ(mb, c.expectedMb);
    const auto warning = MemoryWarningFor(mb);
    if (c.expectedTicks == 0) {
        EXPECT_FALSE(warning.has_value());
        // Without a warning there is no text to look at, so the rest applies only to cases that
        // expect one.
        return;
    }
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(warning->ticks, c.expectedTicks);
    const QString first = QStringLiteral("Warning: your device has only %1 Mb of RAM memory.\r\n").arg(c.expectedMb);
    EXPECT_TRUE(warning->text.startsWith(first)) << warning->text.toStdString();
    EXPECT_TRUE(warning->text.contains(QString::fromLatin1(c.expectedRequirement))) << warning->text.toStdString();
}

// The cases sit on both sides of each limit. One byte under 250 MiB counts as 249 and still gets
// 200 ticks, and 499.5 MiB is cut to 499, so it warns while 500 does not. An unknown size counts
// as 0 and gets the sternest warning.
INSTANTIATE_TEST_SUITE_P(Cases, MemoryThresholdTest,
    ::testing::Values(MemoryCase { 249 * MiB, 249, 200, "at least 384 Mb" },
        MemoryCase { 250 * MiB - 1, 249, 200, "at least 384 Mb" },
        MemoryCase { 250 * MiB, 250, 100, "at least 512 Mb" },
        MemoryCase { 499 * MiB + MiB / 2, 499, 100, "at least 512 Mb" }, MemoryCase { 500 * MiB, 500, 0, "" },
        MemoryCase { 8192 * MiB, 8192, 0, "" }, MemoryCase { std::nullopt, 0, 200, "at least 384 Mb" }),
    [](const ::testing::TestParamInfo<MemoryCase>& info) {
        // Named by bytes and not by megabytes, because two cases both come to 249 Mb and test
        // names must differ.
        const std::optional<std::uint64_t>& bytes = info.param.installedBytes;
        return bytes ? "Installed" + std::to_string(*bytes) + "Bytes" : std::string("Unknown");
    });

// 249 and 499 are the largest whole values in their bands; the two texts differ in the required
// amount and in the closing sentence.
TEST(MemoryCheckTest, WarningTextsInFull)
{
    EXPECT_EQ(MemoryWarningFor(249)->text,
        QStringLiteral("Warning: your device has only 249 Mb of RAM memory.\r\n"
                       "'Velmora' game requires at least 384 Mb of RAM memory.\r\n"
                       "Your device has insufficient amount of RAM to run 'Velmora' game."));
    EXPECT_EQ(MemoryWarningFor(499)->text,
        QStringLiteral("Warning: your device has only 499 Mb of RAM memory.\r\n"
                       "'Velmora' game requires at least 512 Mb of RAM memory.\r\n"
                       "Your device has insufficient amount of RAM to support full number of graphic game "
                       "effects."));
}

class MemoryWarningAtCreation : public testing::FormFixture { };

TEST_F(MemoryWarningAtCreation, ALittleMachineIsToldInTheCalloutAsTheFormIsMade)
{
    const testing::FakeMemory memory(249 * MiB);
    TVelmoraMainForm& form = createForm(Devices { &memory });
    const Controls& ui = form.controls();
    EXPECT_TRUE(ui.WarningCalloutRectangle->visible());
    EXPECT_EQ(ui.WarningText->text(), MemoryWarningFor(249)->text);
    EXPECT_TRUE(ui.WarningTimer->enabled());
    EXPECT_EQ(form.state().WarningDurationTicks, 200);
}

// A machine short of memory, with the generated content: the warning raised as the form is made outlives the start-up
// load that follows.
class LowMemoryStart : public testing::PlayFixture {
protected:
    // Replaces the fixture's memory device, so the form that startPlay() brings up sees 249 MiB.
    const MemoryQuery* memory() override { return &m_memory; }

    testing::FakeMemory m_memory { 249 * MiB };
};

TEST_F(LowMemoryStart, TheMemoryWarningStaysUpForItsWholeTime)
{
    startPlay();
    const Controls& controls = ui();
    EXPECT_TRUE(controls.WarningCalloutRectangle->visible());
    EXPECT_EQ(controls.WarningText->text(), MemoryWarningFor(249)->text);
    // At 100 ms a tick, 200 ticks last 20 s, so the callout must still be up after 19 s. Nine
    // fading ticks end at 20.9 s, which the 22 s reached below has passed.
    advance(19000);
    EXPECT_TRUE(controls.WarningCalloutRectangle->visible()) << "200 ticks at full opacity";
    advance(3000);
    EXPECT_FALSE(controls.WarningCalloutRectangle->visible()) << "then nine ticks of fading";
}

TEST(MemoryCheckTest, ThisMachineReportsItsMemory)
{
    const auto bytes = SystemMemoryQuery().installedBytes();
    ASSERT_TRUE(bytes.has_value());
    // The real figure depends on the machine, so only a low floor is checked.
    EXPECT_GT(*bytes, 64 * MiB);
}

} // namespace
} // namespace velmora
