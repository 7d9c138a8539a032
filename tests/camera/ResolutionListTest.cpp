#include "camera/ResolutionList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

CaptureSetting At(int width, int height, double rate)
{
    return { width, height, rate, rate, rate };
}

struct ListCase {
    const char* camera;
    std::vector<CaptureSetting> offered;
    std::vector<CaptureSetting> entries; // entries 0 … LastIndex
    CaptureSetting defaultSetting;
};

class ResolutionListTest : public ::testing::TestWithParam<ListCase> { };

TEST_P(ResolutionListTest, EachSizeOnceAtItsBestRateTallSizesLeftOut)
{
    const ListCase& example = GetParam();
    const ResolutionList list = BuildResolutionEntries(example.offered);
    ASSERT_EQ(list.Entries.size(), example.offered.size()) << "as long as the camera's own list";
    EXPECT_EQ(list.LastIndex, int(example.entries.size()) - 1);
    for (std::size_t i = 0; i < example.entries.size(); ++i)
        EXPECT_EQ(list.Entries[i], example.entries[i]) << "entry " << i;
    EXPECT_EQ(list.Default, example.defaultSetting);
    ASSERT_EQ(list.Labels.size(), qsizetype(example.entries.size()));
    EXPECT_EQ(list.Labels.front(),
        QStringLiteral("Camera width = %1, height = %2").arg(example.entries[0].Width).arg(example.entries[0].Height));
}

INSTANTIATE_TEST_SUITE_P(Cameras, ResolutionListTest,
    ::testing::Values(
        // 640 × 480 appears once only: it is an entry, but the default keeps frame rate 0 and is never applied.
        ListCase { "hd", { At(1280, 720, 30), At(1280, 720, 15), At(640, 480, 30), At(1920, 1440, 30) },
            { At(1280, 720, 30), At(640, 480, 30) }, { 640, 480, 0, 0, 0 } },
        // Only a repeated size can become the default, so the 15-frame setting does.
        ListCase { "svga", { At(800, 600, 30), At(640, 480, 30), At(640, 480, 15) },
            { At(800, 600, 30), At(640, 480, 30) }, At(640, 480, 15) },
        // A tall first setting stays entry 0; a later tall one is skipped.
        ListCase { "five megapixels", { At(2592, 1944, 15), At(1280, 720, 30), At(2592, 1944, 30) },
            { At(2592, 1944, 15), At(1280, 720, 30) }, { 640, 480, 0, 0, 0 } },
        // The first setting meets itself, so a first 640 × 480 is the default; a faster repeat raises the entry.
        ListCase { "vga first", { At(640, 480, 15), At(640, 480, 30) }, { At(640, 480, 30) }, At(640, 480, 30) }),
    [](const auto& info) {
        std::string name = info.param.camera;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(ResolutionListTest, NoCameraGivesNoEntries)
{
    const ResolutionList list = BuildResolutionEntries({});
    EXPECT_TRUE(list.Entries.empty());
    EXPECT_EQ(list.LastIndex, 0);
    EXPECT_TRUE(list.Labels.isEmpty());
}

TEST(ResolutionBarValueTest, TheRightEndIsEntryZeroAndValuesRoundHalfToEven)
{
    struct {
        double value;
        int lastIndex;
        int entry;
    } const cases[] = {
        { 1, 1, 0 },
        { 0, 1, 1 },
        { 2.5, 4, 2 },
        { 3.5, 4, 0 },
        { 0.4, 3, 3 },
        { 9, 3, 0 },
        { -2, 3, 3 },
        { 0, 0, 0 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolutionEntryIndex(c.value, c.lastIndex), c.entry) << c.value << " of " << c.lastIndex;
        EXPECT_EQ(ResolutionEntryIndex(ResolutionBarValue(c.entry, c.lastIndex), c.lastIndex), c.entry)
            << "the bar value of an entry stands for that entry";
    }
}

} // namespace
} // namespace velmora
