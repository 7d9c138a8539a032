/*
 * Checks what a scene painter shows for placement, order, opacity, picture fills, turned cards,
 * effects, screenshots and extreme geometry. A test starts with a fresh scene and painter, adds
 * nodes under a white root, then reads pixels of a render or screenshot at points chosen to tell
 * the right result from a likely wrong one. The painter lives as long as the test, so rendering
 * again also shows what it reuses between frames. The small effects defined here make that reuse
 * visible through their cache keys and a record of the pictures they were given.
 */
#include "platform/ScenePainter.h"
#include "platform/Effect.h"
#include "platform/Nodes.h"
#include "platform/Scene.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QtNumeric>

#include <limits>
#include <vector>

namespace velmora {
namespace {

// Some tests fill the view with a literal 200 × 100, so these sizes and those numbers change
// together.
constexpr int ViewWidth = 200;
constexpr int ViewHeight = 100;

// Paints scenes offscreen and reads back what a person would see at chosen points.
class ScenePainterTest : public ::testing::Test {
protected:
    ScenePainterTest()
    {
        scene.setViewSize(ViewWidth, ViewHeight);
        // White stands for "nothing painted here" in the checks below.
        scene.root().setFillColour(Qt::white);
    }

    RectangleNode* rect(Node& parent, QRectF box, QColor colour)
    {
        auto* node = parent.create<RectangleNode>(QStringLiteral("r"));
        node->setPosition(box.topLeft());
        node->setSize(box.width(), box.height());
        node->setFillColour(colour);
        // An outline would put its own colour on the pixels near the edges; without it the box
        // shows its fill alone.
        Stroke none;
        none.enabled = false;
        node->setStroke(none);
        return node;
    }

    QImage render() { return RenderScene(painter, scene, { ViewWidth, ViewHeight }); }

    Scene scene;
    ScenePainter painter;
};

// Drops the alpha byte, so opaque red, 0xFFFF0000, compares equal to 0xFF0000.
QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

TEST_F(ScenePainterTest, RectanglesShowTheirColoursIncludingAScaledOneAndNotAHiddenOne)
{
    rect(scene.root(), { 0, 0, 50, 50 }, Qt::red);
    RectangleNode* scaled = rect(scene.root(), { 100, 0, 20, 20 }, Qt::blue);
    scaled->setScale(3); // grows from its top-left to 60 × 60
    // Added after the red one and in the same place, so it would cover the red if hiding failed.
    RectangleNode* hidden = rect(scene.root(), { 0, 0, 50, 50 }, Qt::green);
    hidden->setVisible(false);

    const QImage image = render();

    EXPECT_EQ(at(image, 25, 25), 0xFF0000u);
    // Scaled by 3, the blue box spans 100 to 160. Unscaled it would end at 120 and miss x = 150;
    // grown from its centre it would span 80 to 140 and colour x = 95.
    EXPECT_EQ(at(image, 150, 50), 0x0000FFu);
    EXPECT_EQ(at(image, 95, 50), 0xFFFFFFu);
    EXPECT_EQ(at(image, 165, 50), 0xFFFFFFu);
    EXPECT_EQ(painter.paintedRevision(), scene.revision());
}

TEST_F(ScenePainterTest, PaintOrderFollowsBringToFrontAndZ)
{
    RectangleNode* first = rect(scene.root(), { 0, 0, 50, 50 }, Qt::red);
    rect(scene.root(), { 0, 0, 50, 50 }, Qt::blue);
    // Red was created first and would lie under blue without this.
    first->bringToFront();

    auto* front = scene.root().create<Layer3DNode>(QStringLiteral("front"));
    auto* back = scene.root().create<Layer3DNode>(QStringLiteral("back"));
    for (Layer3DNode* layer : { front, back }) {
        layer->setSize(40, 40);
        layer->setPosition({ 150, 50 });
    }
    // The smaller z is painted on top. This layer was created first, so creation order alone would
    // leave magenta showing.
    front->setZ(-50);
    back->setZ(10);
    rect(*front, { 0, 0, 40, 40 }, Qt::green);
    rect(*back, { 0, 0, 40, 40 }, Qt::magenta);

    const QImage image = render();

    EXPECT_EQ(at(image, 25, 25), 0xFF0000u);
    EXPECT_EQ(at(image, 150, 50), 0x00FF00u);
}

TEST_F(ScenePainterTest, OpacityMultipliesDownTheTreeAndHiddenParentsHideTheirSubtree)
{
    auto* half = scene.root().create<LayoutNode>(QStringLiteral("half"));
    half->setSize(200, 100);
    half->setOpacity(0.5);
    RectangleNode* child = rect(*half, { 0, 0, 50, 50 }, Qt::black);
    child->setOpacity(0.5); // 25 % black over white
    auto* hiddenParent = scene.root().create<LayoutNode>(QStringLiteral("hidden"));
    hiddenParent->setVisible(false);
    // The child itself stays visible; only its parent is hidden.
    rect(*hiddenParent, { 100, 0, 50, 50 }, Qt::black);

    const QImage image = render();

    // 0.5 × 0.5 leaves 0.25 black, so white drops to 255 × 0.75 ≈ 191. Applying just one of the
    // two opacities would give about 128.
    EXPECT_NEAR(qRed(image.pixel(25, 25)), 191, 2);
    EXPECT_EQ(at(image, 125, 25), 0xFFFFFFu);
}

TEST_F(ScenePainterTest, ABitmapFillIsStretchedOverItsNode)
{
    QImage picture(2, 1, QImage::Format_ARGB32_Premultiplied);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    RectangleNode* node = rect(scene.root(), { 0, 0, 200, 100 }, Qt::white);
    node->setFillBitmap(Bitmap(picture));

    const QImage image = render();

    // Each source pixel is stretched to about 100 across. Sampling near the ends, with a
    // threshold, allows for blending around the middle.
    EXPECT_GT(qRed(image.pixel(10, 50)), 200);
    EXPECT_GT(qBlue(image.pixel(190, 50)), 200);
    const std::size_t cached = painter.cachedPictureCount();
    render();
    EXPECT_EQ(painter.cachedPictureCount(), cached); // a still frame only blits what it scaled before
}

TEST_F(ScenePainterTest, ACardTurnedEdgeOnShowsNothingAndHalfTurnedItIsNarrower)
{
    auto* card = scene.root().create<Layer3DNode>(QStringLiteral("card"));
    card->setSize(100, 80);
    card->setPosition({ 100, 50 });
    rect(*card, { 0, 0, 100, 80 }, Qt::red);

    // cos 90° = 0 leaves no width. The point checked is the card's middle, where a leftover sliver
    // would show.
    card->setRotationY(90);
    QImage image = render();
    EXPECT_EQ(at(image, 100, 50), 0xFFFFFFu);

    card->setRotationY(60); // cos 60° = 0.5: about half as wide, still centred
    image = render();
    EXPECT_EQ(at(image, 100, 50), 0xFF0000u);
    // At half width the card spans about 75 to 125. x = 60 and x = 140 lie inside the unturned
    // card, 50 to 150, but clear of the turned one.
    EXPECT_EQ(at(image, 100 - 40, 50), 0xFFFFFFu);
    EXPECT_EQ(at(image, 100 + 40, 50), 0xFFFFFFu);
}

// Inverts colours, to see that effects run on the node's rendered content.
class InvertEffect final : public Effect {
public:
    QImage apply(const QImage& source) const override
    {
        // The copy shares its pixels until the first write detaches it, so the source stays
        // unchanged.
        QImage out = source;
        out.invertPixels(QImage::InvertRgb);
        return out;
    }
    // A constant is enough because this effect has no settings: the same source gives the same
    // result.
    qint64 cacheKey() const override { return 1; }
};

TEST_F(ScenePainterTest, EffectsRunOnTheRenderedContentOfTheirNodeAndChildren)
{
    auto* layer = scene.root().create<LayoutNode>(QStringLiteral("layer"));
    layer->setSize(100, 100);
    rect(*layer, { 0, 0, 50, 50 }, Qt::red);
    auto* effect = layer->addEffect(std::make_unique<InvertEffect>());

    EXPECT_EQ(at(render(), 25, 25), 0x00FFFFu);
    // Red must come back, so the inverted picture from the render before must not be shown again.
    effect->setEnabled(false);
    EXPECT_EQ(at(render(), 25, 25), 0xFF0000u);
}

// Tints the picture by a strength that animates, and notes which picture of the node it was given.
class AnimatedTintEffect final : public Effect {
public:
    QImage apply(const QImage& source) const override
    {
        // Copies of a QImage share this key and altered pixels get a new one, so equal keys mean
        // the same picture.
        sources.push_back(source.cacheKey());
        QImage out = source;
        // The temporary painter ends with this statement, before the image is returned. Over
        // opaque red, an alpha of 100 gives a blue of 100 and a red of 155.
        QPainter(&out).fillRect(out.rect(), QColor(0, 0, 255, strength));
        return out;
    }
    // Follows the strength, so a result made at one strength is not taken for another's.
    qint64 cacheKey() const override { return strength; }
    void setStrength(int value)
    {
        // Stored before changed() is called, so whatever reacts to the call already sees the new
        // key.
        strength = value;
        changed();
    }

    int strength = 0;
    mutable std::vector<qint64> sources;
};

TEST_F(ScenePainterTest, AnAnimatingEffectWorksOnTheSamePictureOfItsNodeUntilTheNodeChanges)
{
    auto* layer = scene.root().create<LayoutNode>(QStringLiteral("layer"));
    layer->setSize(100, 100);
    RectangleNode* content = rect(*layer, { 0, 0, 50, 50 }, Qt::red);
    auto* tint = layer->addEffect(std::make_unique<AnimatedTintEffect>());

    for (const int strength : { 0, 100, 200 }) {
        tint->setStrength(strength);
        EXPECT_NEAR(qBlue(render().pixel(25, 25)), strength, 1) << strength;
    }
    // One application for each strength, 0 included.
    ASSERT_EQ(tint->sources.size(), 3u);
    EXPECT_EQ(tint->sources[1], tint->sources[0]);
    EXPECT_EQ(tint->sources[2], tint->sources[0]);

    content->setFillColour(Qt::green);
    const QImage changed = render();
    // The strength is still 200, so green keeps 255 - 200 = 55. Any red left would come from the
    // old picture of the node.
    EXPECT_NEAR(qGreen(changed.pixel(25, 25)), 255 - 200, 1);
    EXPECT_EQ(qRed(changed.pixel(25, 25)), 0);
    EXPECT_NE(tint->sources.back(), tint->sources[0]);
}

// Gives back only a red square of its source, placed at an offset, as an effect does when the rest is clear.
class RedSquareEffect final : public Effect {
public:
    QImage apply(const QImage& source) const override
    {
        // Sizes are fractions of the source, so the square keeps its relative place at whatever
        // size the node is rendered. From 100 × 100 it is 10 × 10 at (20, 30).
        QImage part(source.width() / 10, source.height() / 10, QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::red);
        part.setOffset(QPoint(source.width() / 5, source.height() * 3 / 10));
        return part;
    }
    qint64 cacheKey() const override { return 1; }
};

TEST_F(ScenePainterTest, AnEffectResultCoveringPartOfItsNodeIsDrawnWhereItBelongs)
{
    auto* layer = scene.root().create<LayoutNode>(QStringLiteral("layer"));
    layer->setPosition({ 100, 0 });
    layer->setSize(100, 100);
    rect(*layer, { 0, 0, 100, 100 }, Qt::blue);
    layer->addEffect(std::make_unique<RedSquareEffect>());

    const QImage image = render();
    EXPECT_EQ(at(image, 125, 35), 0xFF0000u);
    // With the layer at x = 100 the square covers 120 to 130 across and 30 to 40 down. Four points
    // lie 5 pixels beyond its sides. They must be white, not blue, because the effect's result
    // replaces the content.
    for (const QPoint clear : { QPoint(115, 35), QPoint(135, 35), QPoint(125, 25), QPoint(125, 45), QPoint(150, 80) })
        EXPECT_EQ(at(image, clear.x(), clear.y()), 0xFFFFFFu) << clear.x() << "," << clear.y();
}

TEST_F(ScenePainterTest, AScreenshotRendersTheSubtreeAtTheNodesOwnSizeIgnoringItsPlacement)
{
    RectangleNode* node = rect(scene.root(), { 120, 30, 40, 20 }, Qt::blue);
    // Position, scale and the node's own hidden state must not matter: the shot stays 40 × 20.
    node->setScale(2);
    node->setVisible(false);
    rect(*node, { 20, 0, 20, 20 }, Qt::red);
    RectangleNode* hiddenChild = rect(*node, { 0, 0, 10, 10 }, Qt::green);
    hiddenChild->setVisible(false);

    const Bitmap shot = painter.makeScreenshot(*node);

    ASSERT_EQ(shot.width(), 40);
    ASSERT_EQ(shot.height(), 20);
    // This point lies under the hidden green child, so blue shows that hiding still counts for
    // descendants.
    EXPECT_EQ(shot.image().pixel(5, 5) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(shot.image().pixel(30, 10) & 0xFFFFFF, 0xFF0000u);
    // A node never given a size yields an empty bitmap.
    EXPECT_TRUE(makeScreenshot(*scene.root().create<RectangleNode>(QStringLiteral("empty"))).isEmpty());
}

TEST_F(ScenePainterTest, ControlsPaintTheirOwnContent)
{
    QImage picture(10, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    auto* viewer = scene.root().create<ImageViewerNode>(QStringLiteral("viewer"));
    viewer->setSize(100, 100);
    viewer->setBitmap(Bitmap(picture));
    viewer->setBitmapScale(2); // 20 × 40, centred at (50, 50)

    auto* pie = scene.root().create<PieNode>(QStringLiteral("pie"));
    pie->setPosition({ 100, 0 });
    pie->setSize(100, 100);
    pie->setFillColour(Qt::blue);
    pie->setStartAngle(0);
    pie->setEndAngle(90); // clockwise from three o'clock: the lower right quarter

    const QImage image = render();

    EXPECT_EQ(at(image, 50, 50), 0xFF0000u);
    // The picture spans 40 to 60 across. Stretched over its node instead, it would be red here
    // too.
    EXPECT_EQ(at(image, 35, 50), 0xFFFFFFu);
    // The pie's centre is (150, 50). This point is 20 right and 20 below it, inside the quarter;
    // the next is its mirror above, outside.
    EXPECT_EQ(at(image, 170, 70), 0x0000FFu);
    EXPECT_EQ(at(image, 170, 30), 0xFFFFFFu);
}

TEST_F(ScenePainterTest, NodesWithAbsurdGeometryPaintWithoutHarm)
{
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    RectangleNode* huge = rect(scene.root(), { -5e6, -5e6, 1e7, 1e7 }, Qt::white);
    huge->setFillBitmap(Bitmap(picture));
    // A position that is not a number, then a negative width with an infinite height: rendering
    // has to get past both.
    rect(scene.root(), { qQNaN(), 0, 10, 10 }, Qt::blue);
    rect(scene.root(), { 0, 0, -30, std::numeric_limits<qreal>::infinity() }, Qt::blue);
    auto* text = scene.root().create<TextNode>(QStringLiteral("t"));
    text->setSize(100, 100);
    text->setFontSize(1e12);
    text->setText(QStringLiteral("W"));
    auto* pie = scene.root().create<PieNode>(QStringLiteral("pie"));
    pie->setSize(50, 50);
    pie->setEndAngle(qInf());

    const QImage image = render();

    EXPECT_EQ(at(image, 150, 90), 0xFF0000u); // the huge picture still covers the view
    // At its own size this node would need 10^7 pixels a side, so the screenshot has to be capped.
    EXPECT_TRUE(painter.makeScreenshot(*huge).width() <= 4096);
}

} // namespace
} // namespace velmora
