// A picture placed over a bitmap waits to be drawn in until the pixels are read, and a painter shows it straight at
// the size shown: whoever reads the bitmap and whoever looks at the screen must see the same picture.
#include "platform/Bitmap.h"
#include "platform/Nodes.h"
#include "platform/Scene.h"
#include "platform/ScenePainter.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace velmora {
namespace {

constexpr QSize Canvas { 60, 40 };
constexpr QSize Small { 10, 10 };
constexpr QSize QuarterPicture { 40, 40 };
// The source rectangle for a placed picture: the whole of a Small one, stretched to whatever
// target a test gives.
const QRectF Whole(QPointF(0, 0), Small);

Bitmap Filled(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return Bitmap(std::move(picture));
}

// A picture with a different colour in each quarter, so that a mirrored or misplaced draw shows.
Bitmap Quarters()
{
    QImage picture(QuarterPicture, QImage::Format_ARGB32_Premultiplied);
    const int half = QuarterPicture.width() / 2;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(
                x, y, y < half ? (x < half ? Qt::red : Qt::green) : (x < half ? Qt::blue : Qt::yellow));
    return Bitmap(std::move(picture));
}

QColor At(const QImage& picture, int x, int y)
{
    return picture.pixelColor(x, y);
}

TEST(PlacedPictureTest, WaitsUntilThePixelsAreReadAndIsThenDrawnIn)
{
    Bitmap canvas = Filled(Canvas, Qt::black);
    // Taken from the pixels underneath, because asking for the image itself would draw in whatever
    // waits.
    const qint64 before = canvas.pixelsUnderPlaced().cacheKey();
    canvas.placePicture(Filled(Small, Qt::red), Whole, QRectF(10, 10, 20, 20));

    ASSERT_TRUE(canvas.placedPicture());
    EXPECT_EQ(At(canvas.pixelsUnderPlaced(), 20, 20), QColor(Qt::black)) << "nothing drawn yet";
    // The copy has to be made before the first call to image() below, while the red picture is
    // still waiting on the canvas.
    const Bitmap copy = canvas;
    EXPECT_EQ(At(canvas.image(), 20, 20), QColor(Qt::red));
    EXPECT_EQ(At(canvas.image(), 5, 5), QColor(Qt::black));
    EXPECT_FALSE(canvas.placedPicture());
    EXPECT_NE(canvas.cacheKey(), before) << "caches must see new pixels";
    EXPECT_EQ(At(copy.image(), 20, 20), QColor(Qt::red)) << "a copy carries the waiting picture";
}

TEST(PlacedPictureTest, DrawingIntoTheBitmapDrawsTheWaitingPictureFirstAndClearingDropsIt)
{
    Bitmap drawnInto = Filled(Canvas, Qt::black);
    drawnInto.placePicture(Filled(Small, Qt::red), Whole, QRectF(10, 10, 20, 20));
    // Red spans x 10 to 30 and blue 20 to 40, so x = 25 lies in both and shows which was drawn
    // last, while x = 15 lies in red alone.
    drawnInto.drawBitmap(Filled(Small, Qt::blue), Whole, QRectF(20, 10, 20, 20), 1.0, true);
    EXPECT_EQ(At(drawnInto.image(), 15, 15), QColor(Qt::red));
    EXPECT_EQ(At(drawnInto.image(), 25, 15), QColor(Qt::blue)) << "drawn over the placed picture, not under it";

    Bitmap cleared = Filled(Canvas, Qt::black);
    cleared.placePicture(Filled(Small, Qt::red), Whole, QRectF(10, 10, 20, 20));
    cleared.clear(Qt::white);
    EXPECT_FALSE(cleared.placedPicture());
    EXPECT_EQ(At(cleared.image(), 15, 15), QColor(Qt::white));
}

struct ReplaceCase {
    const char* name;
    QRectF next;
    bool firstDropped; // else drawn in before the next one waits
};

class PlacedPictureReplaceTest : public ::testing::TestWithParam<ReplaceCase> { };

// Red always waits on 10 to 30 in both directions; the case decides only where blue goes.
TEST_P(PlacedPictureReplaceTest, ANewPictureDropsTheWaitingOneOnlyWhereItCoversItWhole)
{
    const ReplaceCase& c = GetParam();
    Bitmap canvas = Filled(Canvas, Qt::black);
    canvas.placePicture(Filled(Small, Qt::red), Whole, QRectF(10, 10, 20, 20));
    canvas.placePicture(Filled(Small, Qt::blue), Whole, c.next);

    // This must be read before image() draws blue in. Black at (10, 10) means red was thrown away
    // undrawn, red means it was drawn into the canvas to make room for blue.
    EXPECT_EQ(At(canvas.pixelsUnderPlaced(), 10, 10), c.firstDropped ? QColor(Qt::black) : QColor(Qt::red));
    const QImage& shown = canvas.image();
    EXPECT_EQ(At(shown, int(c.next.center().x()), int(c.next.center().y())), QColor(Qt::blue));
    // The test point is the middle of pixel (10, 10). SmallerTarget starts at 15 and leaves it
    // red; TargetOffWholePixels spans 9.5 to 30.5 and turns it blue, although red had to be drawn
    // in first.
    EXPECT_EQ(At(shown, 10, 10), c.next.contains(QPointF(10.5, 10.5)) ? QColor(Qt::blue) : QColor(Qt::red))
        << "what the new picture leaves of the old one stays";
}

INSTANTIATE_TEST_SUITE_P(Targets, PlacedPictureReplaceTest,
    ::testing::Values(ReplaceCase { "SameTarget", QRectF(10, 10, 20, 20), true },
        ReplaceCase { "LargerTarget", QRectF(5, 0, 40, 40), true },
        ReplaceCase { "SmallerTarget", QRectF(15, 15, 10, 10), false },
        // Smooth edges on part of a pixel would blend with what lay under them.
        ReplaceCase { "TargetOffWholePixels", QRectF(9.5, 9.5, 21, 21), false }),
    [](const auto& info) { return std::string(info.param.name); });

// An image node showing a bitmap with a waiting picture, painted beside the same bitmap with the picture drawn in.
class PlacedPicturePaintTest : public ::testing::TestWithParam<QSize> { };

TEST_P(PlacedPicturePaintTest, TheScreenShowsWhatTheDrawnInPicturesWouldShow)
{
    const QSize view = GetParam();
    // Each call builds its own scene and painter, so nothing cached for one bitmap can reach the
    // frame of the other.
    const auto shows = [&](const Bitmap& bitmap) {
        Scene scene;
        scene.setViewSize(view.width(), view.height());
        auto* image = scene.root().create<ImageNode>(QStringLiteral("image"));
        image->setSize(view.width(), view.height());
        image->setWrapMode(ImageWrapMode::Fit);
        image->setBitmap(bitmap);
        ScenePainter painter;
        return RenderScene(painter, scene, view);
    };
    Bitmap waiting = Filled(Canvas, Qt::magenta);
    // The target leaves magenta on both sides, x 0 to 15 and 55 to 60, so that a picture shown too
    // wide or shifted is noticed.
    waiting.placePicture(Quarters(), QRectF(QPointF(0, 0), QuarterPicture), QRectF(15, 0, 40, 40));
    Bitmap drawnIn = waiting;
    // Called only for its effect: it draws the picture into this copy, while the bitmap it was
    // copied from keeps its picture waiting.
    drawnIn.image();

    const QImage expected = shows(drawnIn);
    const QImage actual = shows(waiting);

    ASSERT_TRUE(waiting.placedPicture()) << "painting must not draw the picture into the bitmap";
    // Fitting by height holds because no view here is narrower than the canvas's 3:2. At 200 × 80
    // the scale is 2 and the shown canvas is 120 wide, which leaves 40 on each side.
    const double scale = double(view.height()) / Canvas.height();
    const double left = (view.width() - Canvas.width() * scale) / 2;
    for (const QPointF canvasPoint :
        { QPointF(5, 20), QPointF(25, 10), QPointF(45, 10), QPointF(25, 30), QPointF(45, 30), QPointF(58, 20) }) {
        // The points are one in each magenta margin and one in the middle of each quarter, away
        // from edges where smoothing might differ. At 200 × 80 the canvas point (25, 10) becomes
        // (90, 20), in the red quarter.
        const QPoint point = (QPointF(left, 0) + canvasPoint * scale).toPoint();
        EXPECT_EQ(At(actual, point.x(), point.y()), At(expected, point.x(), point.y()))
            << "at " << canvasPoint.x() << ", " << canvasPoint.y();
    }
}

// At 60 × 40 the picture is shown at its own size.
INSTANTIATE_TEST_SUITE_P(ViewSizes, PlacedPicturePaintTest,
    ::testing::Values(QSize(60, 40), QSize(90, 60), QSize(200, 80)),
    [](const auto& info) { return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height()); });

} // namespace
} // namespace velmora
