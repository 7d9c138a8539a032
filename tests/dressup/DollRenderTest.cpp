#include "support/DressedDoll.h"
#include "platform/ScenePainter.h"

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace velmora {
namespace {

// What the stacking says shows at a view point: the frontmost doll layer whose picture is opaque there, each layer
// where the doll frame wants it (not where the layout happened to put it). No layer when a translucent picture lies
// over it: how that blends is the renderer's business, not the stack's.
struct Shown {
    const Node* layer = nullptr;
    QRgb colour = 0;
};

constexpr int OpaqueAlpha = 250;
constexpr int InvisibleAlpha = 2;
// Smooth scaling may move a colour a little away from its picture pixel.
constexpr int PaintTolerance = 8;
// Neighbouring picture pixels this close count as one area (drawn pictures are rarely flat).
constexpr int SteadyTolerance = 3;
// The probes look at small features (lips a few pixels high): a looser area, still far from any neighbour layer.
constexpr int ProbeSteadyTolerance = 10;
constexpr int ProbePaintTolerance = 20;

const QImage& PictureOf(const Node& layer)
{
    if (const auto* viewer = dynamic_cast<const ImageViewerNode*>(&layer))
        return viewer->bitmap().image();
    return layer.fill().bitmap.image();
}

QRectF CentredAt(QPointF centre, QSizeF size)
{
    return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

// Where `layer` belongs in the doll layer: the whole frame, or centred on the doll's eyes or mouth at the scale of
// the body picture. Nothing for the children that are not part of the doll.
std::optional<QRectF> IntendedRect(const Controls& ui, const GameState& state, const Node& layer)
{
    const Node& doll = *ui.OutputImageLayer3D;
    const double w = doll.width();
    const double h = doll.height();
    const double zoom = h / ui.FaceRectangle->fill().bitmap.height();
    const QSizeF picture = QSizeF(PictureOf(layer).size()) * zoom;
    if (&layer == ui.EyesRectangle)
        return CentredAt({ w * layout::EyesCentreX, h * layout::EyesCentreY }, picture);
    if (&layer == ui.ColoredEyesRectangle)
        return CentredAt({ w * layout::LipsCentreX, h * layout::ColouredEyesCentreY }, picture);
    if (&layer == ui.LipsRectangle)
        return CentredAt({ w * layout::LipsCentreX, h * layout::LipsCentreY },
            QSizeF(state.LipsFrameWidth, state.LipsFrameHeight) * zoom * layout::LipsScale);
    if (&layer == ui.StartImage || &layer == ui.LoadingProgressPie)
        return std::nullopt;
    return doll.localRect();
}

Shown ShownAt(const Controls& ui, const GameState& state, QPointF viewPoint)
{
    const Node& doll = *ui.OutputImageLayer3D;
    const QPointF local = doll.absoluteToLocal(viewPoint);
    const std::vector<Node*> layers = doll.childrenInPaintOrder();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        const Node& layer = **it;
        const QImage& image = PictureOf(layer);
        const auto rect = IntendedRect(ui, state, layer);
        if (!layer.visible() || image.isNull() || !rect || !rect->contains(local))
            continue;
        const int px = std::clamp(
            static_cast<int>((local.x() - rect->x()) / rect->width() * image.width()), 0, image.width() - 1);
        const int py = std::clamp(
            static_cast<int>((local.y() - rect->y()) / rect->height() * image.height()), 0, image.height() - 1);
        const QRgb pixel = image.pixel(px, py);
        if (qAlpha(pixel) >= OpaqueAlpha)
            return { &layer, pixel };
        if (qAlpha(pixel) > InvisibleAlpha)
            return {};
    }
    return {};
}

bool SameColour(QRgb painted, QRgb expected, int tolerance)
{
    return std::abs(qRed(painted) - qRed(expected)) <= tolerance
        && std::abs(qGreen(painted) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(painted) - qBlue(expected)) <= tolerance;
}

// The stack as the doll frame wants it, asked about view pixels.
struct DollModel {
    const Controls& ui;
    const GameState& state;

    Shown at(QPoint pixel) const { return ShownAt(ui, state, QPointF(pixel) + QPointF(0.5, 0.5)); }

    // The same layer and nearly the same colour at the pixel and at the corners and edge middles of the square
    // `radius` around it, so that smooth scaling cannot blend a neighbouring area into the pixel.
    bool steadyAround(QPoint pixel, int radius, int tolerance) const
    {
        const Shown centre = at(pixel);
        if (!centre.layer)
            return false;
        for (int dy = -radius; dy <= radius; dy += radius)
            for (int dx = -radius; dx <= radius; dx += radius) {
                const Shown around = at(pixel + QPoint(dx, dy));
                if (around.layer != centre.layer || !SameColour(around.colour, centre.colour, tolerance))
                    return false;
            }
        return true;
    }

    // How far smooth scaling may carry a picture's colour in the view: one and a half picture pixels, at least one
    // view pixel.
    int blendRadius() const
    {
        const double zoom = ui.OutputImageLayer3D->height() / ui.FaceRectangle->fill().bitmap.height();
        return std::max(1, static_cast<int>(std::ceil(1.5 * zoom)));
    }
};

struct Probe {
    const char* name;
    QPointF dollFraction; // where to look first
    std::vector<RectangleNode * Controls::*> layers; // any of these should show there
    bool viewer; // the hairstyle viewer counts too
};

class DollRender : public testing::DressedDollFixture, public ::testing::WithParamInterface<QSize> {
protected:
    QImage paint()
    {
        QImage image(GetParam(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        ScenePainter().paint(painter, form().scene());
        return image;
    }

    DollModel model() { return DollModel { ui(), state() }; }

    // The view pixel nearest to `fraction` of the doll frame where one of `wanted` shows steadily.
    std::optional<QPoint> findSteadyPixel(QPointF fraction, const std::set<const Node*>& wanted)
    {
        const Node& doll = *ui().OutputImageLayer3D;
        const DollModel stack = model();
        const QPointF start = doll.localToAbsolute({ fraction.x() * doll.width(), fraction.y() * doll.height() });
        const int reach = static_cast<int>(doll.width() * 0.08);
        for (int r = 0; r <= reach; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != r)
                        continue;
                    const QPoint pixel(static_cast<int>(start.x()) + dx, static_cast<int>(start.y()) + dy);
                    if (wanted.count(stack.at(pixel).layer)
                        && stack.steadyAround(pixel, stack.blendRadius(), ProbeSteadyTolerance))
                        return pixel;
                }
        return std::nullopt;
    }
};

TEST_P(DollRender, EveryLayerShowsWhereTheStackPutsIt)
{
    const QSize view = GetParam();
    dressAndLayOut(view.width(), view.height());
    const QImage painted = paint();
    if (const QByteArray folder = qgetenv("VELMORA_RENDER_DIR"); !folder.isEmpty())
        painted.save(QDir(QString::fromLocal8Bit(folder))
                         .filePath(QStringLiteral("doll_%1x%2.png").arg(view.width()).arg(view.height())));

    const Probe probes[] = {
        { "eyes", { 0.532, 0.382 }, { &Controls::EyesRectangle }, false },
        { "lips", { 0.526, 0.492 }, { &Controls::LipsRectangle }, false },
        { "hair", { 0.3, 0.45 }, { &Controls::ColoredHairRectangle }, true },
        { "dress", { 0.5, 0.75 }, { &Controls::DressRectangle }, false },
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.name);
        std::set<const Node*> wanted;
        for (auto member : probe.layers)
            wanted.insert(ui().*member);
        if (probe.viewer)
            wanted.insert(ui().HairImageViewer);
        const auto pixel = findSteadyPixel(probe.dollFraction, wanted);
        ASSERT_TRUE(pixel) << "no place where the layer shows";
        const Shown expected = model().at(*pixel);
        EXPECT_TRUE(SameColour(painted.pixel(*pixel), expected.colour, ProbePaintTolerance))
            << "at " << pixel->x() << "," << pixel->y() << " painted " << std::hex << painted.pixel(*pixel)
            << " expected " << expected.colour << " of " << expected.layer->name().toStdString();
    }
}

TEST_P(DollRender, TheWholeDollMatchesItsStackWhereverTheStackIsSteady)
{
    const QSize view = GetParam();
    dressAndLayOut(view.width(), view.height());
    const QImage painted = paint();
    const Node& doll = *ui().OutputImageLayer3D;
    const DollModel stack = model();
    const QRectF box(doll.localToAbsolute({ 0, 0 }), doll.localToAbsolute({ doll.width(), doll.height() }));
    const QRect pixels = box.toAlignedRect().intersected(painted.rect());
    int checked = 0;
    int wrong = 0;
    QString firstWrong;
    constexpr int Step = 5;
    const int radius = stack.blendRadius();
    for (int y = pixels.top() + radius; y < pixels.bottom() - radius; y += Step)
        for (int x = pixels.left() + radius; x < pixels.right() - radius; x += Step) {
            if (!stack.steadyAround({ x, y }, radius, SteadyTolerance))
                continue;
            ++checked;
            const Shown expected = stack.at({ x, y });
            if (!SameColour(painted.pixel(x, y), expected.colour, PaintTolerance) && ++wrong <= 5)
                firstWrong += QStringLiteral(" (%1,%2) painted %3 expected %4 of %5;")
                                  .arg(x)
                                  .arg(y)
                                  .arg(painted.pixel(x, y), 0, 16)
                                  .arg(expected.colour, 0, 16)
                                  .arg(expected.layer->name());
        }
    EXPECT_GT(checked, 500);
    EXPECT_EQ(wrong, 0) << "of " << checked << ":" << firstWrong.toStdString();
}

using DollRenderCache = testing::DressedDollFixture;

TEST_F(DollRenderCache, AResizeScalesEachPictureOnceAndAStillFrameOnlyBlits)
{
    dressAndLayOut(640, 480);
    ScenePainter painter;
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter device(&image);
        painter.paint(device, form().scene());
    };
    paint();
    const std::size_t pictures = painter.cachedPictureCount();
    EXPECT_GE(pictures, 9u); // background, body, eyes, lips, dress, hair and the four accessories, at least
    // Still for a frame, the doll becomes one picture and so does the whole view over the room; from then on a
    // frame only blits.
    paint();
    EXPECT_EQ(painter.cachedPictureCount(), pictures + 2);
    paint();
    EXPECT_EQ(painter.cachedPictureCount(), pictures + 2);

    image = QImage(800, 600, QImage::Format_ARGB32_Premultiplied);
    resize(800, 600);
    paint();
    EXPECT_EQ(painter.cachedPictureCount(), 2 * pictures + 1) << "the view's old picture, no longer shown, is let go";
    paint();
    paint();
    EXPECT_EQ(painter.cachedPictureCount(), 2 * pictures + 2) << "the new pictures of the doll and the view replace the old";
}

INSTANTIATE_TEST_SUITE_P(Views, DollRender, ::testing::Values(QSize(640, 480), QSize(1280, 720), QSize(480, 800)),
    [](const ::testing::TestParamInfo<QSize>& info) {
        return QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

} // namespace
} // namespace velmora
