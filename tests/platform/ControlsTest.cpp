/*
 * Checks the value rules of a track bar and the geometry that picture and callout nodes work out
 * from their size. The nodes are used on their own, without a window or any painting, so the
 * expected rectangles are in each node's own coordinates.
 */
#include "platform/Nodes.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(TrackBarTest, ProgrammaticValuesRaiseChangeUnlessSetSilentlyAndStayWithinMinAndMax)
{
    HueTrackBarNode bar(QStringLiteral("HueTrackBar"));
    bar.setMin(-1);
    int changes = 0;
    bar.onChange = [&](Node&) { ++changes; };

    // Only two of these four calls count as changes: the first 0.25, and the 7, which is clamped
    // to the maximum of 1. The repeated 0.25 changes nothing and the silent call skips onChange.
    bar.setValue(0.25);
    bar.setValue(0.25);
    bar.setValueSilently(-0.5);
    bar.setValue(7);

    EXPECT_EQ(changes, 2);
    EXPECT_DOUBLE_EQ(bar.value(), 1.0);
    bar.setMax(-2); // Min follows, the value is clamped silently
    EXPECT_DOUBLE_EQ(bar.min(), -2.0);
    EXPECT_DOUBLE_EQ(bar.value(), -2.0);
    EXPECT_EQ(changes, 2);
    // NaN compares false with both limits, so plain clamping can't be relied on to stop it; the
    // old value has to stay.
    bar.setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(bar.value(), -2.0);
}

TEST(ImageViewerTest, ShowsItsBitmapAtBitmapScaleCentred)
{
    ImageViewerNode viewer(QStringLiteral("HairImageViewer"));
    viewer.setSize(250, 400);
    viewer.setBitmap(Bitmap(500, 1000));
    viewer.setBitmapScale(0.4);

    // 500 × 1000 at 0.4 is 200 × 400, which leaves 50 of the width, 25 on each side.
    EXPECT_EQ(viewer.pictureRect(), QRectF(25, 0, 200, 400));
    viewer.setBitmapScale(0); // no scale is defined: kept
    EXPECT_DOUBLE_EQ(viewer.bitmapScale(), 0.4);
}

TEST(ImageTest, WrapModesPlaceThePicture)
{
    Image3DNode image(QStringLiteral("BackgroundImage3D"));
    image.setSize(1000, 1000);
    image.setBitmap(Bitmap(1920, 1080));
    // The width limits the scale: 1080 × 1000 / 1920 = 562.5, and half of the remaining 437.5 goes
    // above.
    EXPECT_EQ(image.pictureRect(), QRectF(0, 218.75, 1000, 562.5)); // Fit by default

    image.setWrapMode(ImageWrapMode::Stretch);
    EXPECT_EQ(image.pictureRect(), QRectF(0, 0, 1000, 1000));
    image.setWrapMode(ImageWrapMode::Place);
    image.setBitmap(Bitmap(100, 50));
    // Place keeps the bitmap's own size and centres it: (1000 - 100) / 2 = 450 and (1000 - 50) / 2
    // = 475.
    EXPECT_EQ(image.pictureRect(), QRectF(450, 475, 100, 50));
}

TEST(CalloutTest, ThePointerHangsBelowTheRoundedBodyInsideTheBox)
{
    CalloutRectangleNode callout(QStringLiteral("WarningCalloutRectangle"));
    callout.setSize(240, 240);
    callout.setCornerRadius(20);
    callout.setCalloutPosition(CalloutPosition::Bottom);

    // The pointer takes the lowest 11 of the 240, so the points at y = 235 below lie under the
    // body.
    EXPECT_EQ(callout.bodyRect(), QRectF(0, 0, 240, 229));
    const QPainterPath outline = callout.outline();
    EXPECT_TRUE(outline.contains(QPointF(120, 235))); // inside the pointer
    EXPECT_FALSE(outline.contains(QPointF(20, 235))); // beside it
    EXPECT_FALSE(outline.contains(QPointF(1, 1))); // cut off by the rounded corner
}

} // namespace
} // namespace velmora
