/*
 * Checks how a window and a screen become view measures, and the layout helpers for rounding and
 * picture fitting. The case table writes a device kind and a caption height into a GameState,
 * calls UpdateViewMetrics and reads the results back from that same state. Another test makes
 * three calls on one state, because what a call cannot determine carries over from the call
 * before. The remaining helpers are called directly with fixed numbers and need no game state.
 */
#include "layout/ViewMetrics.h"
#include "game/GameState.h"
#include "layout/AboutPicture.h"
#include "layout/PictureSizing.h"
#include "layout/Rounding.h"
#include "platform/Node.h"
#include "support/FakeDevices.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>

namespace velmora {
namespace {

using testing::FakeScreen;

// One row holds the inputs first, then what GameState must contain after the update. An empty
// screen means no screen service and reaches UpdateViewMetrics as a null pointer.
struct ViewCase {
    const char* name;
    DeviceClass deviceKind;
    std::optional<FakeScreen> screen;
    bool fullScreen;
    double captionHeight;
    double expectedWidth;
    double expectedHeight;
    int expectedLandscape; // LandscapeOrientation starts at 1
    double expectedScale; // ScreenScale starts at 1
};

// A window with a 630 x 450 drawing area (its frame and caption around it are not painted).
const WindowGeometry Window { QSizeF(630, 450) };

// Each case gets a new fixture, so a case that expects a value to be kept can count on the start
// value of 1. The clock is declared before state because members are built in that order and state
// is built from it.
class UpdateViewMetricsTest : public ::testing::TestWithParam<ViewCase> {
protected:
    ManualClock clock;
    GameState state { clock };
};

TEST_P(UpdateViewMetricsTest, MeasuresTheView)
{
    const ViewCase& c = GetParam();
    state.DeviceKind = c.deviceKind;
    state.CaptionHeight = c.captionHeight;
    WindowGeometry window = Window;
    window.fullScreen = c.fullScreen;
    UpdateViewMetrics(state, c.screen ? &*c.screen : nullptr, window);

    EXPECT_DOUBLE_EQ(state.ViewWidth, c.expectedWidth);
    EXPECT_DOUBLE_EQ(state.ViewHeight, c.expectedHeight);
    EXPECT_DOUBLE_EQ(state.ViewAspect, c.expectedWidth / c.expectedHeight);
    EXPECT_EQ(state.LandscapeOrientation, c.expectedLandscape);
    EXPECT_DOUBLE_EQ(state.ScreenScale, c.expectedScale);
}

// In these cases full screen adds 16 to the width, and twice the caption height divided by the
// screen scale to the height: 23 gives 450 + 46 = 496 at scale 1 and 450 + 23 = 473 at scale 2.
// Captions of 1.25 and 1.75 give gains of 2.5 and 3.5, which round to the even 2 and 4.
// Orientations 1 and 3 count as landscape, 0 and 2 as portrait, and a scale of 0 leaves the old
// one.
INSTANTIATE_TEST_SUITE_P(Cases, UpdateViewMetricsTest,
    ::testing::Values(ViewCase { "DesktopClientSize", DeviceClass::Desktop, FakeScreen(1, 1), false, 0, 630, 450, 1, 1 },
        ViewCase { "TabletClientSize", DeviceClass::Tablet, FakeScreen(1, 1), false, 0, 630, 450, 1, 1 },
        ViewCase { "PhoneClientSize", DeviceClass::Phone, FakeScreen(1, 1), false, 0, 630, 450, 1, 1 },
        ViewCase { "UnknownDeviceClientSize", DeviceClass::Unknown, std::nullopt, false, 0, 630, 450, 1, 1 },
        ViewCase {
            "FullScreenGivesCaptionAndFrameBack", DeviceClass::Desktop, FakeScreen(1, 1), true, 23, 646, 496, 1, 1 },
        ViewCase { "FullScreenCaptionScaled", DeviceClass::Desktop, FakeScreen(1, 2), true, 23, 646, 473, 1, 2 },
        ViewCase { "FullScreenRoundsHalfDown", DeviceClass::Desktop, FakeScreen(1, 1), true, 1.25, 646, 452, 1, 1 },
        ViewCase { "FullScreenRoundsHalfUp", DeviceClass::Desktop, FakeScreen(1, 1), true, 1.75, 646, 454, 1, 1 },
        ViewCase { "Portrait", DeviceClass::Tablet, FakeScreen(0, 1.5), false, 0, 630, 450, 0, 1.5 },
        ViewCase { "InvertedPortrait", DeviceClass::Tablet, FakeScreen(2, 1), false, 0, 630, 450, 0, 1 },
        ViewCase { "InvertedLandscape", DeviceClass::Tablet, FakeScreen(3, 1), false, 0, 630, 450, 1, 1 },
        ViewCase { "BadScaleKept", DeviceClass::Tablet, FakeScreen(1, 0), false, 0, 630, 450, 1, 1 }),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return info.param.name; });

TEST(UpdateViewMetrics, UnknownOrientationAndMissingServiceKeepWhatWasThere)
{
    ManualClock clock;
    GameState state { clock };
    // Both values differ from the start value of 1, so a later call that reset them would be
    // noticed.
    const FakeScreen portrait(0, 2);
    UpdateViewMetrics(state, &portrait, Window);
    // Orientation 7 is passed over, yet the scale of 3 from the same screen is taken: the two are
    // judged separately.
    const FakeScreen strange(7, 3);
    UpdateViewMetrics(state, &strange, Window);
    EXPECT_EQ(state.LandscapeOrientation, 0);
    EXPECT_DOUBLE_EQ(state.ScreenScale, 3);
    UpdateViewMetrics(state, nullptr, Window);
    EXPECT_EQ(state.LandscapeOrientation, 0);
    EXPECT_DOUBLE_EQ(state.ScreenScale, 3);
}

TEST(UpdateViewMetrics, ZeroHeightHasAspectOne)
{
    ManualClock clock;
    GameState state { clock };
    // Dividing 640 by 0 would give infinity, so a view without height gets an aspect of 1.
    UpdateViewMetrics(state, nullptr, WindowGeometry { QSizeF(640, 0) });
    EXPECT_DOUBLE_EQ(state.ViewAspect, 1);
}

// Here std::round would differ: it takes 2.5 to 3 and -2.5 to -3, away from zero. 2.5000001 is no
// longer a half and goes to the nearer 3.
TEST(LayoutRounding, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(layout::Round(0.5), 0);
    EXPECT_EQ(layout::Round(1.5), 2);
    EXPECT_EQ(layout::Round(2.5), 2);
    EXPECT_EQ(layout::Round(-2.5), -2);
    EXPECT_EQ(layout::Round(2.5000001), 3);
}

struct AboutCase {
    double viewWidth, viewHeight;
    AboutPictureFrame expected;
};

class AboutPictureFrameTest : public ::testing::TestWithParam<AboutCase> { };

TEST_P(AboutPictureFrameTest, FitsANineBySixteenPicture)
{
    const AboutCase& c = GetParam();
    const AboutPictureFrame frame = AboutPictureFrameFor(c.viewWidth, c.viewHeight);
    // The table shortens repeating decimals such as 711.111, so a thousandth of difference is
    // allowed.
    EXPECT_NEAR(frame.width, c.expected.width, 1e-3);
    EXPECT_NEAR(frame.height, c.expected.height, 1e-3);
    EXPECT_NEAR(frame.x, c.expected.x, 1e-3);
    EXPECT_NEAR(frame.y, c.expected.y, 1e-3);
}

// The picture wants 0.9 of the view height, and 9/16 of that as its width: 1080 gives 972 by
// 546.75, with (1920 - 546.75) / 2 = 686.625 on the left. At height 1000 it wants 506.25; a view
// only 400 wide caps the width, and the height becomes 400 * 16 / 9 = 711.111. The 506.25 case
// sits exactly on the border.
INSTANTIATE_TEST_SUITE_P(Cases, AboutPictureFrameTest,
    ::testing::Values(AboutCase { 600, 1000, { 506.25, 900, 46.875, 50 } },
        AboutCase { 400, 1000, { 400, 711.111, 0, 194.444 } }, AboutCase { 506.25, 1000, { 506.25, 900, 0, 50 } },
        AboutCase { 1920, 1080, { 546.75, 972, 686.625, 54 } }),
    [](const ::testing::TestParamInfo<AboutCase>& info) {
        // 506.25 wide gives "View506_25x1000".
        std::string name = "View" + QString::number(info.param.viewWidth).toStdString() + "x"
            + QString::number(info.param.viewHeight).toStdString();
        // GoogleTest accepts only letters, digits and underscores in these names.
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST(FitPictureHeight, WidthFollowsThePicture)
{
    Node card(NodeKind::Rectangle, QStringLiteral("card"));
    // Without a bitmap there are no proportions to follow, so only the height is set.
    FitPictureHeight(card, 80);
    EXPECT_DOUBLE_EQ(card.width(), 0) << "no picture yet";
    EXPECT_DOUBLE_EQ(card.height(), 80);

    card.setFillBitmap(Bitmap(220, 320));
    // 160 * 220 / 320 = 110.
    FitPictureHeight(card, 160);
    EXPECT_DOUBLE_EQ(card.width(), 110);
    EXPECT_DOUBLE_EQ(card.height(), 160);
}

} // namespace
} // namespace velmora
