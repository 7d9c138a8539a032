#include "platform/DirtyRegion.h"
#include "platform/Nodes.h"
#include "platform/Scene.h"
#include "platform/ScenePainter.h"
#include "platform/effects/BlurTransitionEffect.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace velmora {
namespace {

constexpr int ViewWidth = 200;
constexpr int ViewHeight = 100;

RectangleNode* AddPicture(Node& parent, QRectF box, QColor colour)
{
    auto* node = parent.create<RectangleNode>(QStringLiteral("picture"));
    node->setPosition(box.topLeft());
    node->setSize(box.width(), box.height());
    QImage picture(8, 8, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    picture.setPixelColor(0, 0, Qt::transparent);
    node->setFillBitmap(Bitmap(picture));
    Stroke none;
    none.enabled = false;
    node->setStroke(none);
    return node;
}

// A view with a 3D layer of two overlapping pictures, as the doll is built.
class PartialRepaintTest : public ::testing::Test {
protected:
    PartialRepaintTest()
    {
        scene.setViewSize(ViewWidth, ViewHeight);
        scene.root().setFillColour(Qt::white);
        layer = scene.root().create<Layer3DNode>(QStringLiteral("layer"));
        layer->setSize(61, 41);
        layer->setPosition({ 70.4, 40.7 });
        back = AddPicture(*layer, { 0, 0, 61, 41 }, Qt::red);
        front = AddPicture(*layer, { 10.5, 5, 30, 20 }, QColor(0, 0, 255, 128));
        loose = AddPicture(scene.root(), { 150, 10, 20, 20 }, Qt::green);
    }

    QImage render(ScenePainter& with) { return RenderScene(with, scene, { ViewWidth, ViewHeight }); }

    QRegion changedRegion() { return DirtyRegion(scene, painter, scene.takeChangedNodes()); }

    Scene scene;
    ScenePainter painter;
    Layer3DNode* layer = nullptr;
    RectangleNode* back = nullptr;
    RectangleNode* front = nullptr;
    RectangleNode* loose = nullptr;
};

TEST_F(PartialRepaintTest, AComposedLayerLooksExactlyLikeItsPicturesPaintedOneByOne)
{
    for (const QPointF place : { QPointF(70.4, 40.7), QPointF(33, 60.5), QPointF(100.25, 50.75) }) {
        layer->setPosition(place);
        layer->setComposeCached(false);
        ScenePainter direct;
        const QImage expected = render(direct);
        layer->setComposeCached(true);
        ScenePainter composing;
        EXPECT_EQ(render(composing), expected) << "first frame " << place.x() << "," << place.y();
        EXPECT_EQ(render(composing), expected) << "still frame " << place.x() << "," << place.y();
    }
}

TEST_F(PartialRepaintTest, AStillComposedLayerIsComposedOnceAndAChangeInsideComposesItAgain)
{
    layer->setComposeCached(true);
    render(painter);
    const std::size_t direct = painter.cachedPictureCount();
    render(painter);
    const std::size_t composed = painter.cachedPictureCount();
    EXPECT_EQ(composed, direct + 1) << "still for a frame: composed";
    render(painter);
    EXPECT_EQ(painter.cachedPictureCount(), composed) << "a still frame only blits";

    // While it changes it is painted directly; once still again it is composed anew.
    front->setX(20);
    const QImage moved = render(painter);
    const QImage still = render(painter);
    layer->setComposeCached(false);
    ScenePainter fresh;
    const QImage expected = render(fresh);
    EXPECT_EQ(moved, expected);
    EXPECT_EQ(still, expected);
}

TEST_F(PartialRepaintTest, WhileOnePictureMovesTheStillOnesAroundItKeepTheirLookAndNoPictureIsHoarded)
{
    AddPicture(*layer, { 30, 20, 25, 15 }, QColor(0, 200, 0, 200)); // above the moving one
    layer->setComposeCached(true);
    render(painter);
    render(painter);
    std::size_t kept = 0;
    for (int frame = 0; frame < 6; ++frame) {
        front->setX(10 + 3 * frame);
        const QImage image = render(painter);
        layer->setComposeCached(false);
        ScenePainter direct;
        EXPECT_EQ(image, render(direct)) << "frame " << frame;
        layer->setComposeCached(true);
        if (frame == 2)
            kept = painter.cachedPictureCount();
        if (frame > 2) {
            EXPECT_EQ(painter.cachedPictureCount(), kept) << "frame " << frame;
        }
    }
}

TEST_F(PartialRepaintTest, OnlyWhereAChangedNodeWasAndIsNeedsPainting)
{
    EXPECT_EQ(changedRegion(), QRegion(0, 0, ViewWidth, ViewHeight)) << "nothing painted yet";
    render(painter);

    loose->setPosition({ 160, 60 });
    const QRegion region = changedRegion();
    EXPECT_TRUE(region.contains(QRect(150, 10, 20, 20))) << "where it was";
    EXPECT_TRUE(region.contains(QRect(160, 60, 20, 20))) << "where it is";
    EXPECT_FALSE(region.contains(QPoint(100, 50)));

    // A picture inside the composed layer repaints the layer's place.
    render(painter);
    layer->setComposeCached(true);
    render(painter);
    front->setOpacity(0.5);
    const QRegion inside = changedRegion();
    EXPECT_TRUE(inside.contains(QRect(40, 20, 61, 41)));
    EXPECT_FALSE(inside.contains(QPoint(160, 70)));

    // Hidden now: only where it was. Shown again: where it is.
    render(painter);
    loose->setVisible(false);
    EXPECT_TRUE(changedRegion().contains(QRect(160, 60, 20, 20)));
    render(painter);
    loose->setPosition({ 10, 70 });
    loose->setVisible(true);
    const QRegion shown = changedRegion();
    EXPECT_TRUE(shown.contains(QRect(10, 70, 20, 20)));
    EXPECT_FALSE(shown.contains(QPoint(170, 70)));
}

TEST_F(PartialRepaintTest, APictureThatChangesSizeEveryFrameIsNotKeptAtEachSize)
{
    render(painter);
    const std::size_t kept = painter.cachedPictureCount();
    for (int frame = 1; frame <= 10; ++frame) {
        loose->setSize(20 + frame, 20 + frame);
        const QImage image = render(painter);
        EXPECT_EQ(image.pixel(150 + 10, 10 + 10), QColor(Qt::green).rgba()) << frame;
    }
    EXPECT_LE(painter.cachedPictureCount(), kept + 1);
    // Once it holds its size it is scaled once and blitted.
    render(painter);
    render(painter);
    EXPECT_LE(painter.cachedPictureCount(), kept + 2);
}

TEST_F(PartialRepaintTest, PaintingOnlyTheChangedRegionGivesTheWholeFrame)
{
    QImage frame = render(painter);
    loose->setPosition({ 60, 30 });
    front->setX(25);
    const QRegion region = changedRegion();
    {
        QPainter p(&frame);
        p.setClipRegion(region);
        painter.paint(p, scene);
    }
    ScenePainter fresh;
    EXPECT_EQ(frame, render(fresh));
}

TEST_F(PartialRepaintTest, SmallRepaintsLeaveTheRestAloneYetKeepTheFrameWholeAndKnowWhereEverythingIs)
{
    RectangleNode* hidden = AddPicture(scene.root(), { 10, 70, 20, 20 }, Qt::yellow);
    hidden->setVisible(false);
    QImage frame = render(painter);
    // A pulse in the layer, long enough for pictures of what it never reaches to age out of the caches.
    for (int step = 1; step <= static_cast<int>(RenderCache::KeepFrames) + 5; ++step) {
        front->setSize(30 + step % 7, 20 + step % 5);
        RepaintScene(painter, scene, frame, changedRegion());
        EXPECT_EQ(painter.paintedBounds(*loose), QRectF(150, 10, 20, 20)) << "left alone at frame " << step;
    }
    // Something that showed nothing before shows up.
    hidden->setVisible(true);
    RepaintScene(painter, scene, frame, changedRegion());
    // What no repaint reached is still known where it is: moving it repaints only its two places.
    loose->setPosition({ 20, 60 });
    const QRegion moved = changedRegion();
    EXPECT_TRUE(moved.contains(QRect(150, 10, 20, 20)));
    EXPECT_FALSE(moved.contains(QPoint(100, 5)));
    RepaintScene(painter, scene, frame, moved);
    layer->setPosition({ 100.2, 30.1 });
    RepaintScene(painter, scene, frame, changedRegion());

    ScenePainter fresh;
    EXPECT_EQ(frame, render(fresh));
}

// A blur transition on a picture larger than it is worked out at still fills the node's place, from the old
// picture at the start to the target at the end.
TEST(LargeEffect, IsWorkedOutSmallerAndDrawnOverTheWholeNode)
{
    Scene scene;
    scene.setViewSize(1200, 1000);
    scene.root().setFillColour(Qt::white);
    RectangleNode* picture = AddPicture(scene.root(), { 100, 50, 1000, 900 }, Qt::red);
    auto* blur = picture->addEffect(std::make_unique<BlurTransitionEffect>());
    QImage target(10, 10, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::blue);
    blur->setTarget(Bitmap(target));
    ASSERT_LT(blur->workScale({ 1000, 900 }), 1.0);

    ScenePainter painter;
    const auto paint = [&] {
        QImage image(1200, 1000, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        painter.paint(p, scene);
        return image;
    };
    blur->setProgress(0);
    QImage image = paint();
    EXPECT_EQ(image.pixelColor(600, 500), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1095, 945), QColor(Qt::red)) << "reaches the far corner";
    EXPECT_EQ(image.pixelColor(1105, 955), QColor(Qt::white));
    blur->setProgress(100);
    image = paint();
    EXPECT_EQ(image.pixelColor(600, 500), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(1095, 945), QColor(Qt::blue));
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// A room picture over most of the view, with the view's own colour showing round it: painted whole, or repainted
// only in a part under the picture or across its edge, as a window repaints, the view looks the same.
TEST(OpaqueBackgroundTest, TheViewsColourShowsOnlyWhereNoOpaquePictureCoversIt)
{
    Scene scene;
    scene.setViewSize(ViewWidth, ViewHeight);
    scene.root().setFillColour(Qt::yellow);
    auto* room = scene.root().create<ImageNode>(QStringLiteral("room"));
    room->setPosition({ 20.5, 10 });
    room->setSize(160, 80);
    room->setWrapMode(ImageWrapMode::Stretch);
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    room->setBitmap(Bitmap(picture));
    const auto render = [&](ScenePainter& painter, const QRegion& repaint) {
        return RenderScene(painter, scene, { ViewWidth, ViewHeight }, repaint);
    };

    ScenePainter painter;
    const QImage whole = render(painter, {});
    EXPECT_EQ(whole.pixelColor(5, 5), QColor(Qt::yellow));
    EXPECT_EQ(whole.pixelColor(100, 50), QColor(Qt::darkCyan));
    EXPECT_EQ(whole.pixelColor(185, 95), QColor(Qt::yellow));
    // The pixel column the picture's edge cuts through half shows the view's colour too.
    EXPECT_GT(whole.pixelColor(20, 50).red(), 100);
    for (const QRect part : { QRect(60, 30, 20, 20), QRect(10, 5, 30, 30), QRect(170, 80, 30, 20) }) {
        const QImage repainted = render(painter, QRegion(part));
        EXPECT_EQ(repainted.copy(part), whole.copy(part)) << part.x() << "," << part.y();
    }
}

// Over a room picture, a view that holds still is blitted as one picture; it looks as if painted layer by layer, and
// moving one thing in it afterwards repaints only where that was and is.
TEST(OpaqueBackgroundTest, AStillViewIsOnePictureThatStillKnowsWhereEachThingIs)
{
    Scene scene;
    scene.setViewSize(ViewWidth, ViewHeight);
    scene.root().setFillColour(Qt::yellow);
    auto* room = scene.root().create<ImageNode>(QStringLiteral("room"));
    room->setPosition({ 0, 10.5 });
    room->setSize(ViewWidth, 80);
    room->setWrapMode(ImageWrapMode::Stretch);
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    room->setBitmap(Bitmap(picture));
    auto* layer = scene.root().create<Layer3DNode>(QStringLiteral("layer"));
    layer->setSize(61, 41);
    layer->setPosition({ 70.4, 40.7 });
    AddPicture(*layer, { 0, 0, 61, 41 }, Qt::red);
    RectangleNode* loose = AddPicture(scene.root(), { 150, 10, 20, 20 }, QColor(0, 255, 0, 128));
    const auto fresh = [&] {
        ScenePainter direct;
        return RenderScene(direct, scene, { ViewWidth, ViewHeight });
    };

    ScenePainter painter;
    QImage frame = RenderScene(painter, scene, { ViewWidth, ViewHeight });
    const std::size_t direct = painter.cachedPictureCount();
    for (int still = 1; still <= 3; ++still) {
        frame = RenderScene(painter, scene, { ViewWidth, ViewHeight });
        EXPECT_EQ(frame, fresh()) << "still frame " << still;
    }
    EXPECT_EQ(frame.pixelColor(100, 95), QColor(Qt::yellow)) << "the view's colour below the room";
    EXPECT_LE(painter.cachedPictureCount(), direct + 1) << "one picture of it all";

    scene.takeChangedNodes(); // the building of the view
    loose->setPosition({ 160, 60 });
    const QRegion moved = DirtyRegion(scene, painter, scene.takeChangedNodes());
    EXPECT_TRUE(moved.contains(QRect(150, 10, 20, 20))) << "where it was";
    EXPECT_TRUE(moved.contains(QRect(160, 60, 20, 20))) << "where it is";
    EXPECT_FALSE(moved.contains(QPoint(100, 5)));
    RepaintScene(painter, scene, frame, moved);
    EXPECT_EQ(frame, fresh()) << "repainted where it moved";
    RepaintScene(painter, scene, frame, QRegion(0, 0, ViewWidth, ViewHeight));
    EXPECT_EQ(frame, fresh()) << "whole again, once still";
}

} // namespace
} // namespace velmora
