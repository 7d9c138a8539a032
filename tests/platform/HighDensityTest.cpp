// On a screen of two device pixels per view unit the scene must be drawn at the screen's own resolution, whichever
// way the painter takes to a node (drawn directly, blitted as a composed picture, composed in runs, filtered by an
// effect): a picture made at view resolution and then stretched shows its edges twice as wide.
#include "platform/Nodes.h"
#include "platform/Scene.h"
#include "platform/ScenePainter.h"
#include "platform/effects/SepiaEffect.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <ostream>
#include <string>

namespace velmora {
namespace {

constexpr int ViewWidth = 120;
constexpr int ViewHeight = 80;
constexpr qreal HighDensity = 2;
// The picture has the pixels of the high-density screen: twice the node's box.
const QRectF PictureBox { 20, 10, 60, 40 };
constexpr int PictureScale = 2;
// An edge between two picture columns that do not pair up when the picture is halved: at one device pixel per
// unit it falls inside a pixel, at two it falls between two.
constexpr int EdgeColumn = 61;
constexpr int DarkShade = 30;
constexpr int LightShade = 230;
// Pixels this close to either shade count as lying on one side of the edge.
constexpr int ShadeTolerance = 12;
// Frames painted before the one measured: a composed layer is blitted from its picture only once it held still.
constexpr int FramesToSettle = 3;

QImage edgePicture()
{
    QImage picture(PictureBox.size().toSize() * PictureScale, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, EdgeColumn, picture.height(), QColor(DarkShade, DarkShade, DarkShade));
    painter.fillRect(
        EdgeColumn, 0, picture.width() - EdgeColumn, picture.height(), QColor(LightShade, LightShade, LightShade));
    return picture;
}

enum class Route { Direct, Composed, ComposedInRuns, Effect };

struct DensityCase {
    const char* name;
    Route route;
};

void PrintTo(const DensityCase& c, std::ostream* out)
{
    *out << c.name;
}

RectangleNode* addPicture(Node& parent, const QRectF& box)
{
    auto* node = parent.create<RectangleNode>(QStringLiteral("picture"));
    node->setPosition(box.topLeft());
    node->setSize(box.width(), box.height());
    node->setFillBitmap(Bitmap(edgePicture()));
    Stroke none;
    none.enabled = false;
    node->setStroke(none);
    return node;
}

// A scene that reaches the edge picture by `route`; `nextFrame` changes what changes between frames.
struct EdgeScene {
    explicit EdgeScene(Route route)
    {
        scene.setViewSize(ViewWidth, ViewHeight);
        scene.root().setFillColour(Qt::white);
        if (route == Route::Direct) {
            addPicture(scene.root(), PictureBox);
            return;
        }
        if (route == Route::Effect) {
            addPicture(scene.root(), PictureBox)->addEffect(std::make_unique<SepiaEffect>())->setAmount(0);
            return;
        }
        auto* layer = scene.root().create<LayoutNode>(QStringLiteral("layer"));
        layer->setSize(ViewWidth, ViewHeight);
        layer->setComposeCached(true);
        addPicture(*layer, PictureBox);
        if (route == Route::ComposedInRuns) {
            // A second still picture makes a run of two; the busy one beside them is painted every frame.
            addPicture(*layer, PictureBox);
            busy = layer->create<RectangleNode>(QStringLiteral("busy"));
            busy->setSize(4, 4);
        }
    }

    void nextFrame(int frame)
    {
        if (busy)
            busy->setFillColour(frame % 2 ? Qt::red : Qt::blue);
    }

    Scene scene;
    RectangleNode* busy = nullptr;
};

QImage renderAt(Route route, qreal ratio)
{
    EdgeScene edge(route);
    ScenePainter painter;
    QImage frame;
    for (int i = 0; i < FramesToSettle; ++i) {
        edge.nextFrame(i);
        frame = RenderScene(painter, edge.scene, { ViewWidth, ViewHeight }, {}, ratio);
    }
    return frame;
}

// How many device pixels across the middle row lie between the two shades.
int edgeWidth(const QImage& frame, qreal ratio)
{
    const int row = static_cast<int>((PictureBox.center().y()) * ratio);
    int between = 0;
    for (int x = static_cast<int>(PictureBox.left() * ratio); x < static_cast<int>(PictureBox.right() * ratio); ++x) {
        const int shade = qGray(frame.pixel(x, row));
        if (shade > DarkShade + ShadeTolerance && shade < LightShade - ShadeTolerance)
            ++between;
    }
    return between;
}

class HighDensityTest : public ::testing::TestWithParam<DensityCase> { };

TEST_P(HighDensityTest, EdgesAreNoWiderInDevicePixelsThanAtOnePixelPerUnit)
{
    const Route route = GetParam().route;
    const int single = edgeWidth(renderAt(route, 1), 1);
    const int doubled = edgeWidth(renderAt(route, HighDensity), HighDensity);

    EXPECT_GE(single, 1) << "at one pixel per unit the edge falls inside a pixel";
    EXPECT_LT(doubled, single) << "at two pixels per unit the edge falls between two pixels";
}

INSTANTIATE_TEST_SUITE_P(Routes, HighDensityTest,
    ::testing::Values(DensityCase { "Direct", Route::Direct }, DensityCase { "Composed", Route::Composed },
        DensityCase { "ComposedInRuns", Route::ComposedInRuns }, DensityCase { "Effect", Route::Effect }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
