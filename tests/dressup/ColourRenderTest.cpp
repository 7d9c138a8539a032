#include "support/PlayFixture.h"

#include "platform/ScenePainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

// What a person sees of the colour tools at 640 x 480: the game's own pictures painted by the scene painter, looked
// at where a layer's picture is opaque (or clear), on a grid over the picture.
class ColourRender : public testing::PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlayWithoutHelp(SettleMs);
        tapIcon(*ui().ToolsIconRectangle);
    }

    void tapIcon(Node& icon)
    {
        tap(icon);
        advance(SettleMs);
    }

    QImage paint()
    {
        QImage image(QSize(640, 480), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        ScenePainter().paint(painter, form().scene());
        return image;
    }

    // View points of `layer` (a picture stretched over it) where its picture's alpha is at least `minAlpha` and at
    // most `maxAlpha` within `margin` picture pixels, on a grid of `step` picture pixels.
    static std::vector<QPoint> PointsOf(
        const Node& layer, const QImage& picture, int minAlpha, int maxAlpha, int step, int margin = 0)
    {
        const auto alphaFits = [&](int x, int y) {
            for (int dy = -margin; dy <= margin; ++dy)
                for (int dx = -margin; dx <= margin; ++dx) {
                    const QPoint at(
                        std::clamp(x + dx, 0, picture.width() - 1), std::clamp(y + dy, 0, picture.height() - 1));
                    const int alpha = qAlpha(picture.pixel(at));
                    if (alpha < minAlpha || alpha > maxAlpha)
                        return false;
                }
            return true;
        };
        std::vector<QPoint> points;
        for (int y = step / 2; y < picture.height(); y += step)
            for (int x = step / 2; x < picture.width(); x += step) {
                if (!alphaFits(x, y))
                    continue;
                const QPointF local(
                    (x + 0.5) / picture.width() * layer.width(), (y + 0.5) / picture.height() * layer.height());
                points.push_back(layer.localToAbsolute(local).toPoint());
            }
        return points;
    }

    // The share of `points` whose painted colour lies within 20 degrees of `hue` (0 … 1) on the colour wheel.
    static double ShareOfHue(const QImage& painted, const std::vector<QPoint>& points, double hue)
    {
        int near = 0;
        for (const QPoint& p : points) {
            const float h = QColor(painted.pixel(p)).hslHueF();
            const double apart = std::abs(h - hue);
            if (h >= 0 && std::min(apart, 1 - apart) < 20.0 / 360)
                ++near;
        }
        return points.empty() ? 0 : static_cast<double>(near) / static_cast<double>(points.size());
    }

    // True when a visible control of the tool layer covers view point `p`.
    bool ToolInFront(QPoint p)
    {
        for (const auto& control : form().controls().ToolsLayer3D->children()) {
            const QRectF area(control->localToAbsolute({ 0, 0 }),
                control->localToAbsolute(
                    { control->width() * control->scale().x(), control->height() * control->scale().y() }));
            if (control->visible() && area.normalized().adjusted(-2, -2, 2, 2).contains(p))
                return true;
        }
        return false;
    }

    static double MeanLightness(const QImage& painted, const std::vector<QPoint>& points)
    {
        double sum = 0;
        for (const QPoint& p : points)
            sum += qGray(painted.pixel(p));
        return points.empty() ? 0 : sum / static_cast<double>(points.size());
    }

    void pickHue(double share)
    {
        const QRectF strip = ui().ColorPanel->hueStripRect();
        const QPointF at(strip.center().x(), strip.top() + share * strip.height());
        press(*ui().ColorPanel, at);
        release(*ui().ColorPanel, at);
    }

    static constexpr int SettleMs = 2000;
    static constexpr int Grid = 12;
    static constexpr int EdgeMargin = 8;
};

TEST_F(ColourRender, TheHairTakesTheChosenColourKeepsItsShadeAndNothingAroundItIsTinted)
{
    const QImage plain = paint();
    tapIcon(*ui().ColoredHairIconRectangle);
    const Node& copy = *ui().ColoredHairRectangle;
    const QImage& grey = copy.fill().bitmap.image();
    const std::vector<QPoint> hair = PointsOf(copy, grey, 255, 255, Grid);
    // Clear well away from the hair: a scaled picture's edge blends into the view pixels beside it.
    std::vector<QPoint> clear = PointsOf(copy, grey, 0, 0, Grid, EdgeMargin);
    // The colour controls and the icon that came up with the mode stand in front of the doll there.
    std::erase_if(clear, [this](QPoint p) { return ToolInFront(p); });
    ASSERT_GT(hair.size(), 50U);

    for (const double hue : { 0.66, 0.0 }) {
        pickHue(hue);
        const QImage painted = paint();
        EXPECT_GT(ShareOfHue(painted, hair, hue), 0.8) << "hue " << hue;
        int lightest = 0;
        int darkest = 255;
        for (const QPoint& p : hair) {
            lightest = std::max(lightest, qGray(painted.pixel(p)));
            darkest = std::min(darkest, qGray(painted.pixel(p)));
        }
        EXPECT_GT(lightest - darkest, 60) << "the hair's light and shade still show";
        int tinted = 0;
        for (const QPoint& p : clear)
            tinted += painted.pixel(p) != plain.pixel(p) ? 1 : 0;
        EXPECT_EQ(tinted, 0) << "beside the hair nothing changes";
    }
}

TEST_F(ColourRender, TheEyesTakeTheChosenColour)
{
    tapIcon(*ui().ColoredEyeIconRectangle);
    pickHue(0.33);
    const Node& eyes = *ui().ColoredEyesRectangle;
    const std::vector<QPoint> irises = PointsOf(eyes, eyes.fill().bitmap.image(), 160, 255, 1);
    ASSERT_GT(irises.size(), 10U);
    EXPECT_GT(ShareOfHue(paint(), irises, 0.33), 0.8);
}

TEST_F(ColourRender, TheSkinIsDarkerAtTheSliderStartThanAtItsEnd)
{
    tapIcon(*ui().BlackSkinIconRectangle);
    TrackBarNode& bar = *ui().BlackSkinTrackBar;
    const Node& body = *ui().FaceRectangle;
    const std::vector<QPoint> skin = PointsOf(body, body.fill().bitmap.image(), 255, 255, Grid);
    const auto slideTo = [&](double x) {
        press(bar, QPointF(x, bar.height() / 2));
        release(bar, QPointF(x, bar.height() / 2));
    };
    slideTo(bar.width() - 1);
    ASSERT_EQ(bar.value(), 1);
    const double light = MeanLightness(paint(), skin);
    slideTo(1);
    ASSERT_EQ(bar.value(), 0);
    const double dark = MeanLightness(paint(), skin);
    EXPECT_LT(dark, light - 30);
}

} // namespace
} // namespace velmora
