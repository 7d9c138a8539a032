#include "camera/DollFlattening.h"
#include "support/DressedDoll.h"

namespace velmora {
namespace {

// Always the synthetic doll: its flat colours say which layer reached the background.
class DollFlattening : public testing::DressedDollFixture {
protected:
    void SetUp() override
    {
        DollFixture::SetUp();
        usePictures(false);
    }

    // The background pixel at fractions of the doll's rectangle in it.
    QRgb backgroundAt(QPointF fraction)
    {
        const QRectF doll = state().DollPhotoRect;
        const QPointF point(doll.left() + fraction.x() * doll.width(), doll.top() + fraction.y() * doll.height());
        return ui().BackgroundImage3D->bitmap().image().pixel(point.toPoint()) & RGB_MASK;
    }
};

struct FlatPoint {
    const char* name;
    QPointF fraction;
    QRgb dollMode; // camera mode 0
    QRgb cameraMode; // camera mode 1: face, eyes, dress and lips stay out
};

const QRgb Sky = qRgb(200, 230, 255) & RGB_MASK;
const QRgb Skin = qRgb(240, 200, 170) & RGB_MASK;

TEST_F(DollFlattening, PaintsTheDollIntoTheBackgroundAndLeavesTheFaceOutInCameraMode)
{
    const FlatPoint points[] = {
        { "eyes", { 0.532, 0.382 }, qRgb(40, 80, 220) & RGB_MASK, Sky },
        { "lips", { 0.526, 0.492 }, qRgb(220, 40, 120) & RGB_MASK, Sky },
        { "dress", { 0.5, 0.75 }, qRgb(200, 30, 40) & RGB_MASK, Sky },
        { "body", { 0.265, 0.9 }, Skin, Sky },
        { "hair", { 0.5, 0.15 }, qRgb(120, 60, 20) & RGB_MASK, qRgb(120, 60, 20) & RGB_MASK },
        { "necklace", { 0.5, 0.565 }, qRgb(250, 250, 250) & RGB_MASK, qRgb(250, 250, 250) & RGB_MASK },
        { "mask", { 0.3, 0.38 }, qRgb(130, 40, 160) & RGB_MASK, qRgb(130, 40, 160) & RGB_MASK },
        // Make-up and hat are not part of the flat copy.
        { "hat", { 0.5, 0.035 }, qRgb(120, 60, 20) & RGB_MASK, qRgb(120, 60, 20) & RGB_MASK },
        { "make-up", { 0.425, 0.45 }, Skin, Sky },
    };
    for (const CameraModeSwitch cameraMode : { CameraModeSwitch::Off, CameraModeSwitch::On }) {
        SCOPED_TRACE(cameraMode == CameraModeSwitch::On ? "camera mode" : "doll mode");
        dressAndLayOut(640, 480);
        state().CameraMode = cameraMode;
        FlattenDollIntoBackground(form().context());
        // The 219 x 320 body, 0.844 of it wide, stands full height in the 480 x 270 background.
        EXPECT_NEAR(state().DollPhotoPixelWidth, 219 * 0.844, 1e-9);
        EXPECT_NEAR(state().DollPhotoRect.left(), (480 - 219 * 0.844) / 2, 1e-9);
        EXPECT_EQ(state().DollPhotoRect.height(), 270);
        EXPECT_DOUBLE_EQ(state().DollPhotoScale, 270.0 / 320);
        for (const FlatPoint& point : points)
            EXPECT_EQ(backgroundAt(point.fraction), cameraMode == CameraModeSwitch::Off ? point.dollMode : point.cameraMode) << point.name;
    }
}

TEST_F(DollFlattening, NarrowDollStandsAsLowAndWideAsOnTheScreen)
{
    dressAndLayOut(480, 800);
    FlattenDollIntoBackground(form().context());
    // DollWidth 480 against a view-high doll 0.684375 x 800 wide; DollHeight 701.37 of the view's 800.
    const double width = 219 * (480 / (0.684375 * 800)) * 0.844;
    EXPECT_NEAR(state().DollPhotoPixelWidth, width, 1e-9);
    EXPECT_NEAR(state().DollPhotoRect.top(), 270 * (1 - (480 / 0.684375) / 800), 1e-9);
    EXPECT_EQ(state().DollPhotoRect.bottom(), 270);
}

} // namespace
} // namespace velmora
