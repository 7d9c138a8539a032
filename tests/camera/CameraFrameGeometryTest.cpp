/*
 * Runs FitCameraFrame over a table of camera frame shapes against one 1920 × 1080 background and
 * compares the source rectangle, the destination and the aspect it returns.
 */
#include "camera/CameraFrameGeometry.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CameraFrameGeometryTest, FillsTheHeightCentredAndSqueezesWhatIsWiderThanTheBackground)
{
    const QSize background(1920, 1080);
    struct {
        const char* what;
        QSize frame;
        bool landscape;
        QRectF source;
        // The width is 1080 times the aspect, centred and capped at 1920: 4:3 gives 1440 with 240
        // left on either side, portrait 810 with 555.
        QRectF dest;
        // The picture's own aspect, even when squeezed: 2560 / 720 stays about 3.56 in a 16:9
        // destination.
        double aspect;
    } const cases[] = {
        { "4:3 leaves bars at the sides", { 640, 480 }, true, { 0, 0, 640, 480 }, { 240, 0, 1440, 1080 }, 4.0 / 3 },
        { "16:9 fills it", { 1280, 720 }, true, { 0, 0, 1280, 720 }, { 0, 0, 1920, 1080 }, 16.0 / 9 },
        { "wider than the background: full width, squeezed", { 2560, 720 }, true, { 0, 0, 2560, 720 },
            { 0, 0, 1920, 1080 }, 2560.0 / 720 },
        { "portrait turns the picture", { 640, 480 }, false, { 0, 0, 480, 640 }, { 555, 0, 810, 1080 }, 0.75 },
        { "no size yet: 16/9", { 0, 0 }, true, { 0, 0, 0, 0 }, { 0, 0, 1920, 1080 }, 16.0 / 9 },
    };
    for (const auto& c : cases) {
        const CameraFrameGeometry geometry = FitCameraFrame(c.frame, c.landscape, background);
        EXPECT_EQ(geometry.Source, c.source) << c.what;
        EXPECT_NEAR(geometry.Dest.left(), c.dest.left(), 1e-9) << c.what;
        EXPECT_NEAR(geometry.Dest.right(), c.dest.right(), 1e-9) << c.what;
        EXPECT_EQ(geometry.Dest.top(), 0) << c.what;
        EXPECT_EQ(geometry.Dest.bottom(), 1080) << c.what;
        EXPECT_DOUBLE_EQ(geometry.Aspect, c.aspect) << c.what;
    }
}

} // namespace
} // namespace velmora
