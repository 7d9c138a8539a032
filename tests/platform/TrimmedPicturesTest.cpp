// Kept pictures lose their clear edges to save memory; what reaches the screen must not change by a single pixel.
#include "platform/Nodes.h"
#include "platform/PictureBlit.h"
#include "platform/RenderCache.h"
#include "platform/Scene.h"
#include "platform/ScenePainter.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <ostream>
#include <string>

namespace velmora {
namespace {

constexpr int PictureWidth = 60;
constexpr int PictureHeight = 40;

// A clear picture with a patch of varied colours and alphas (some faint, some opaque) inside `patch`.
QImage pictureWithPatch(const QRect& patch, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage picture(PictureWidth, PictureHeight, format);
    picture.fill(Qt::transparent);
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x) {
            const int alpha = 1 + (x * 37 + y * 11) % 255;
            picture.setPixelColor(x, y, QColor((x * 53) % 256, (y * 29) % 256, (x * y) % 256, alpha));
        }
    return picture;
}

struct TrimCase {
    const char* name;
    QRect patch; // empty: a clear picture
    QImage::Format format;
    QRect kept; // empty: nothing kept
};

void PrintTo(const TrimCase& c, std::ostream* out)
{
    *out << c.name;
}

class TrimmedToVisibleTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimmedToVisibleTest, KeepsExactlyThePixelsThatShow)
{
    const TrimCase& c = GetParam();
    const QImage picture = pictureWithPatch(c.patch, c.format);

    const QImage trimmed = trimmedToVisible(picture);

    if (c.kept.isEmpty()) {
        EXPECT_TRUE(trimmed.isNull());
        return;
    }
    ASSERT_FALSE(trimmed.isNull());
    EXPECT_EQ(QRect(trimmed.offset(), trimmed.size()), c.kept);
    EXPECT_EQ(trimmed, picture.copy(c.kept));
    if (c.kept == picture.rect()) {
        EXPECT_EQ(trimmed.cacheKey(), picture.cacheKey()) << "a picture with nothing to cut is not copied";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimmedToVisibleTest,
    ::testing::Values(TrimCase { "Patch", { 7, 5, 13, 9 }, QImage::Format_ARGB32_Premultiplied, { 7, 5, 13, 9 } },
        TrimCase { "TopLeftPixel", { 0, 0, 1, 1 }, QImage::Format_ARGB32_Premultiplied, { 0, 0, 1, 1 } },
        TrimCase { "BottomRightPixel", { PictureWidth - 1, PictureHeight - 1, 1, 1 },
            QImage::Format_ARGB32_Premultiplied, { PictureWidth - 1, PictureHeight - 1, 1, 1 } },
        TrimCase { "UnpremultipliedPatch", { 20, 1, 30, 38 }, QImage::Format_ARGB32, { 20, 1, 30, 38 } },
        TrimCase { "EdgeToEdge", { 0, 0, PictureWidth, PictureHeight }, QImage::Format_ARGB32_Premultiplied,
            { 0, 0, PictureWidth, PictureHeight } },
        TrimCase { "NoAlphaChannel", { 7, 5, 13, 9 }, QImage::Format_RGB32, { 0, 0, PictureWidth, PictureHeight } },
        TrimCase { "AllClear", {}, QImage::Format_ARGB32_Premultiplied, {} }),
    [](const auto& info) { return std::string(info.param.name); });

// A backdrop of varied opaque colours, so that any pixel drawn wrongly over it shows.
QImage backdrop(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, ((x + y) * 3) % 256));
    image.setDevicePixelRatio(ratio);
    return image;
}

struct BlitCase {
    const char* name;
    QRectF target; // whole device pixels, so the expected picture is easy to state
    qreal ratio;
    qreal opacity;
    QPainter::CompositionMode mode;
};

void PrintTo(const BlitCase& c, std::ostream* out)
{
    *out << c.name;
}

class DrawPictureTrimTest : public ::testing::TestWithParam<BlitCase> {};

// drawPicture against the plain way of drawing a picture scaled: one smooth scaling, blitted whole.
TEST_P(DrawPictureTrimTest, KeepsLessAndDrawsTheSameAsTheWholeScaledPicture)
{
    const BlitCase& c = GetParam();
    const QImage picture = pictureWithPatch({ 12, 8, 20, 14 });
    const QSize view(120, 90);
    const QImage whole
        = picture.scaled((c.target.size() * c.ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage expected = backdrop(view, c.ratio);
    {
        QPainter painter(&expected);
        painter.setOpacity(c.opacity);
        painter.setCompositionMode(c.mode);
        painter.drawImage(c.target, whole);
    }

    RenderCache kept;
    for (const char* frame : { "made", "kept" }) {
        QImage drawn = backdrop(view, c.ratio);
        {
            QPainter painter(&drawn);
            painter.setOpacity(c.opacity);
            painter.setCompositionMode(c.mode);
            drawPicture(painter, kept, picture, c.target);
        }
        EXPECT_EQ(drawn, expected) << frame;
    }
    if (c.mode == QPainter::CompositionMode_SourceOver) {
        EXPECT_LT(kept.pictureBytes(), whole.sizeInBytes() / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawPictureTrimTest,
    ::testing::Values(BlitCase { "Shrunk", { 10, 7, 41, 23 }, 1, 1, QPainter::CompositionMode_SourceOver },
        BlitCase { "Grown", { 3, 2, 110, 80 }, 1, 1, QPainter::CompositionMode_SourceOver },
        BlitCase { "HalfOpaque", { 10, 7, 77, 51 }, 1, 0.5, QPainter::CompositionMode_SourceOver },
        BlitCase { "DoubleDensity", { 11, 5, 45, 31 }, 2, 0.8, QPainter::CompositionMode_SourceOver },
        // Here clear pixels do change what is under them: nothing may be cut.
        BlitCase { "SourceComposition", { 10, 7, 41, 23 }, 1, 1, QPainter::CompositionMode_Source }),
    [](const auto& info) { return std::string(info.param.name); });

// A layer of mostly clear doll-like pictures, once painted straight onto the view and once through the painter's
// composed picture of the layer: the two must match pixel for pixel.
class ComposedLayerTrimTest : public ::testing::Test {
protected:
    static constexpr int ViewWidth = 160;
    static constexpr int ViewHeight = 120;

    ComposedLayerTrimTest()
    {
        for (Scene* scene : { &direct, &composed }) {
            scene->setViewSize(ViewWidth, ViewHeight);
            scene->root().setFillColour(Qt::darkCyan);
            auto* layer = scene->root().create<LayoutNode>(QStringLiteral("doll"));
            layer->setPosition({ 20.4, 10.7 });
            layer->setSize(97, 83);
            layer->setOpacity(0.7);
            layer->setComposeCached(scene == &composed);
            // The patches do not overlap: where they did, parts drawn one by one at the layer's opacity would
            // differ from the layer drawn as one picture at that opacity.
            addPart(*layer, { 0, 0, 97, 83 }, { 12, 8, 10, 8 });
            addPart(*layer, { 40, 30, 45, 30 }, { 10, 10, 10, 10 });
        }
    }

    static void addPart(Node& layer, QRectF box, QRect patch)
    {
        auto* part = layer.create<RectangleNode>(QStringLiteral("part"));
        part->setPosition(box.topLeft());
        part->setSize(box.width(), box.height());
        part->setFillBitmap(Bitmap(pictureWithPatch(patch)));
        Stroke none;
        none.enabled = false;
        part->setStroke(none);
    }

    static QImage render(ScenePainter& painter, const Scene& scene)
    {
        return RenderScene(painter, scene, { ViewWidth, ViewHeight });
    }

    Scene direct;
    Scene composed;
};

TEST_F(ComposedLayerTrimTest, TheComposedPictureIsKeptTrimmedAndShowsWhatDirectPaintingShows)
{
    ScenePainter directPainter;
    const QImage expected = render(directPainter, direct);
    ScenePainter composedPainter;
    // The first frame paints the new layer part by part; once it holds still it is blitted as one picture.
    for (const char* frame : { "parts", "composed", "kept" })
        EXPECT_EQ(render(composedPainter, composed), expected) << frame;
    const qsizetype layerPicture = qsizetype { 98 } * 84 * 4;
    EXPECT_LT(composedPainter.cachedPictureBytes(), layerPicture / 2);
}

} // namespace
} // namespace velmora
