#include "camera/EyeAlignment.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

// Where a photo point ends up: moved by the offset, then through the matrix, as the photo is drawn.
QPointF Aligned(const EyeAlignment& alignment, QPointF point)
{
    return alignment.Matrix.map(point + alignment.Offset);
}

TEST(EyeAlignmentTest, TurnAndScaleFollowTheEyes)
{
    const QRectF dollEyes(500, 300, 84, 30);
    const QRectF face(80, 150, 100, 120);
    struct {
        const char* what;
        QPointF left;
        QPointF right;
        double angle;
        double scale;
    } const cases[] = {
        { "level eyes 60 apart on an 84 wide eye picture", { 100, 200 }, { 160, 200 }, 0, 0.98 },
        { "the right eye lower", { 100, 200 }, { 160, 210 }, -std::atan(10.0 / 60), 0.98 },
        { "the eyes given right to left", { 160, 210 }, { 100, 200 }, -std::atan(10.0 / 60), 0.98 },
        { "eyes one above the other", { 100, 200 }, { 100, 260 }, std::numbers::pi / 2, 1 },
    };
    for (const auto& c : cases) {
        const EyeAlignment alignment = AlignEyes(c.left, c.right, face, dollEyes);
        EXPECT_NEAR(alignment.Angle, c.angle, 1e-12) << c.what;
        EXPECT_NEAR(alignment.Scale, c.scale, 1e-12) << c.what;
    }
}

TEST(EyeAlignmentTest, TiltedEyesComeLevelOnTheDollsEyesAroundTheFacesCentre)
{
    const QRectF dollEyes(500, 300, 84, 30);
    const QPointF left(100, 200);
    const QPointF right(160, 230);
    struct {
        const char* what;
        QRectF face;
    } const cases[] = {
        { "face centred between the eyes", QRectF(QPointF(130, 215) - QPointF(50, 50), QSizeF(100, 100)) },
        { "face centred below the eyes", QRectF(70, 150, 120, 160) },
    };
    for (const auto& c : cases) {
        const EyeAlignment alignment = AlignEyes(left, right, c.face, dollEyes);
        const QPointF newLeft = Aligned(alignment, left);
        const QPointF newRight = Aligned(alignment, right);
        EXPECT_NEAR(newLeft.y(), newRight.y(), 1e-9) << c.what;
        // The scale is taken across the picture, before the turn: the level eyes lie the scaled length apart.
        EXPECT_NEAR(newRight.x() - newLeft.x(), alignment.Scale * QLineF(left, right).length(), 1e-9) << c.what;
        // The photo turns about the face's centre, so that centre moves only by the scale and the move.
        const QPointF centre = c.face.center();
        const QPointF eyesMiddle = (left + right) / 2;
        const QPointF expectedCentre = dollEyes.center() + alignment.Scale * (centre - eyesMiddle);
        EXPECT_NEAR(Aligned(alignment, centre).x(), expectedCentre.x(), 1e-9) << c.what;
        EXPECT_NEAR(Aligned(alignment, centre).y(), expectedCentre.y(), 1e-9) << c.what;
    }
}

} // namespace
} // namespace velmora
