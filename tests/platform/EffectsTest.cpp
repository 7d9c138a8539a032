/*
 * Runs the picture effects on small generated images and compares single pixels, whole results and
 * cache keys. An effect takes a source through apply() and keeps its last source and result until
 * a parameter changes, so several tests look at what is shared or released as well as at colours.
 * Pixels are written as premultiplied ARGB, in which no colour channel exceeds alpha. The blur
 * tests at the end check the function that the transition's expected values are also measured
 * against.
 */
#include "platform/Bitmap.h"
#include "platform/Node.h"
#include "platform/effects/Blur.h"
#include "platform/effects/BlurTransitionEffect.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/effects/HueAdjustEffect.h"
#include "platform/effects/SepiaEffect.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstdlib>
#include <functional>
#include <memory>

namespace velmora {
namespace {

// The colour must already be premultiplied: fill() stores the value as it is in this format.
QImage filled(QSize size, QRgb premultiplied)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(premultiplied);
    return image;
}

// Channels may differ by one step of rounding.
::testing::AssertionResult nearPixel(QRgb actual, QRgb expected)
{
    const int channels[][2] = { { qRed(actual), qRed(expected) }, { qGreen(actual), qGreen(expected) },
        { qBlue(actual), qBlue(expected) }, { qAlpha(actual), qAlpha(expected) } };
    for (const auto& c : channels)
        if (std::abs(c[0] - c[1]) > 1)
            return ::testing::AssertionFailure() << "got " << std::hex << actual << ", expected " << expected;
    return ::testing::AssertionSuccess();
}

struct PixelCase {
    const char* name;
    // A factory instead of an effect, because test parameters are copied and a unique_ptr cannot
    // be. It also gives each case a new effect with nothing cached.
    std::function<std::unique_ptr<Effect>()> effect;
    QRgb in; // premultiplied
    QRgb out;
};

class EffectPixelTest : public testing::TestWithParam<PixelCase> { };

TEST_P(EffectPixelTest, MapsPixel)
{
    const PixelCase& c = GetParam();
    const QImage result = c.effect()->apply(filled({ 3, 2 }, c.in));
    ASSERT_EQ(result.size(), QSize(3, 2));
    // The last pixel of the 3 × 2 picture is read, so an effect that stopped short of the end of a
    // row or of the last row would show.
    EXPECT_TRUE(nearPixel(result.pixel(2, 1), c.out));
}

std::unique_ptr<Effect> fill(QRgb argb)
{
    auto effect = std::make_unique<FillRGBEffect>();
    // fromRgba() keeps the alpha byte, which the QColor constructor taking a QRgb would ignore;
    // the fill cases depend on passing an alpha of 1.
    effect->setColor(QColor::fromRgba(argb));
    return effect;
}

// A turn of 1 is the full colour circle, so 1/3 moves red to green and -1/3 moves it to blue.
std::unique_ptr<Effect> hue(double turns)
{
    auto effect = std::make_unique<HueAdjustEffect>();
    effect->setHue(turns);
    return effect;
}

// The amount runs from 0, which leaves the picture as it is, to 1 for full sepia; 0.5 lies midway,
// as when red 100 becomes 118 between 100 and 135.
std::unique_ptr<Effect> sepia(double amount)
{
    auto effect = std::make_unique<SepiaEffect>();
    effect->setAmount(amount);
    return effect;
}

// Expected colours are premultiplied too. Filling at alpha 128 gives red 238 × 128 / 255 = 119, or
// 0x77. Full sepia would lift the red and green of a half-transparent grey above its alpha of
// 0x80, which is not a valid premultiplied pixel, so both stop at 0x80 while blue reaches only
// 0x78.
INSTANTIATE_TEST_SUITE_P(Effects, EffectPixelTest,
    testing::Values(
        // The hair colour carries an alpha of 1 that must not thin the hair out.
        PixelCase { "FillOpaque", [] { return fill(0x01EEE135); }, 0xFF1020C0, 0xFFEEE135 },
        PixelCase { "FillKeepsHalfAlpha", [] { return fill(0x01EEE135); }, 0x80101010, 0x8077711B },
        PixelCase { "FillLeavesTransparent", [] { return fill(0x01EEE135); }, 0x00000000, 0x00000000 },
        PixelCase { "HueHalfTurnRedToCyan", [] { return hue(0.5); }, 0xFFFF0000, 0xFF00FFFF },
        PixelCase { "HueThirdRedToGreen", [] { return hue(1.0 / 3); }, 0xFFFF0000, 0xFF00FF00 },
        PixelCase { "HueBackThirdRedToBlue", [] { return hue(-1.0 / 3); }, 0xFFFF0000, 0xFF0000FF },
        PixelCase { "HueKeepsValueAndChroma", [] { return hue(0.5); }, 0xFFC86432, 0xFF3296C8 },
        PixelCase { "HueOnPremultiplied", [] { return hue(0.5); }, 0x80800000, 0x80008080 },
        PixelCase { "HueFullTurnUnchanged", [] { return hue(1); }, 0xFFC86432, 0xFFC86432 },
        PixelCase { "HueLeavesGrey", [] { return hue(0.3); }, 0xFF777777, 0xFF777777 },
        PixelCase { "SepiaNone", [] { return sepia(0); }, 0xFF306090, 0xFF306090 },
        PixelCase { "SepiaFullGrey", [] { return sepia(1); }, 0xFF646464, 0xFF87785E },
        PixelCase { "SepiaHalfGrey", [] { return sepia(0.5); }, 0xFF646464, 0xFF766E61 },
        PixelCase { "SepiaCapsAtAlpha", [] { return sepia(1); }, 0x80808080, 0x80808078 }),
    [](const testing::TestParamInfo<PixelCase>& info) { return info.param.name; });

TEST(ShadedFillTest, KeepsTheLightAndShadeOfAGreyDrawingInTheColour)
{
    // Three greys in equal parts (mean 128) and a clear corner.
    QImage source(4, 1, QImage::Format_ARGB32_Premultiplied);
    source.setPixel(0, 0, 0xFF505050);
    source.setPixel(1, 0, 0xFF808080);
    source.setPixel(2, 0, 0xFFB0B0B0);
    // The clear pixel must stay out of the mean. Counted as black it would pull 128 down to 96,
    // and the middle grey would no longer come out as the colour itself.
    source.setPixel(3, 0, 0x00000000);
    FillRGBEffect effect;
    effect.setKeepShading(true);
    const QColor colour = QColor::fromHslF(0.6f, 0.8f, 0.5f);
    effect.setColor(colour);
    const QImage result = effect.apply(source);

    const QColor dark(result.pixel(0, 0));
    const QColor mid(result.pixel(1, 0));
    const QColor light(result.pixel(2, 0));
    EXPECT_TRUE(nearPixel(mid.rgba(), colour.rgba())) << "the average grey takes the colour itself";
    EXPECT_LT(dark.lightnessF(), mid.lightnessF());
    EXPECT_GT(light.lightnessF(), mid.lightnessF());
    for (const QColor& shade : { dark, light })
        EXPECT_NEAR(shade.hslHueF(), 0.6, 0.01) << "shading keeps the hue";
    EXPECT_EQ(result.pixel(3, 0), 0x00000000U);

    // A half-transparent edge keeps its alpha and the colour of its grey.
    source.setPixel(3, 0, 0x80404040);
    EXPECT_EQ(qAlpha(effect.apply(source).pixel(3, 0)), 0x80);
}

// One effect is used for all drawings and compared with a new one that has no past. Light, dark
// and light again follow each other under each hue, so a mean brightness remembered from the
// previous drawing would give a different picture.
TEST(ShadedFillTest, AColourDragOverDrawingsInTurnShadesEachByItsOwnLightAndShade)
{
    const auto greys = [](QRgb first, QRgb second) {
        QImage drawing(2, 1, QImage::Format_ARGB32_Premultiplied);
        drawing.setPixel(0, 0, first);
        drawing.setPixel(1, 0, second);
        return drawing;
    };
    const QImage light = greys(0xFFD0D0D0, 0xFFF0F0F0);
    const QImage dark = greys(0xFF202020, 0xFF606060);
    FillRGBEffect dragged;
    dragged.setKeepShading(true);
    for (const float hue : { 0.1f, 0.4f, 0.7f })
        for (const QImage& drawing : { light, dark, light }) {
            dragged.setColor(QColor::fromHslF(hue, 0.8f, 0.5f));
            FillRGBEffect fresh;
            fresh.setKeepShading(true);
            fresh.setColor(dragged.color());
            EXPECT_EQ(dragged.apply(drawing), fresh.apply(drawing)) << "hue " << hue;
        }
}

TEST(EffectParametersTest, OnlyRealChangesRepaintAndNewKeysFollowChanges)
{
    Node node(NodeKind::Rectangle, QStringLiteral("hair"));
    // The node owns the effect; the returned pointer is good only while the node keeps it.
    auto* effect = node.addEffect(std::make_unique<HueAdjustEffect>());
    effect->setHue(0.25);
    const quint64 stamp = node.contentStamp();
    const qint64 key = effect->cacheKey();

    effect->setHue(0.25);
    EXPECT_EQ(node.contentStamp(), stamp);
    EXPECT_EQ(effect->cacheKey(), key);

    effect->setHue(0.5);
    EXPECT_NE(node.contentStamp(), stamp);
    EXPECT_NE(effect->cacheKey(), key);
    // Keys differ between effects even when their parameters are equal, so a key names one effect
    // in one state.
    EXPECT_NE(HueAdjustEffect().cacheKey(), HueAdjustEffect().cacheKey());
}

TEST(EffectParametersTest, AnEqualSourceReusesTheLastResult)
{
    SepiaEffect effect;
    const QImage first = effect.apply(filled({ 8, 8 }, 0xFF204060));
    // The second source is a separate image with equal pixels and a cache key of its own, so the
    // match has to come from comparing contents. An equal key on the results means they share the
    // same pixels.
    const QImage again = effect.apply(filled({ 8, 8 }, 0xFF204060));
    EXPECT_EQ(again.cacheKey(), first.cacheKey());
    effect.setAmount(1);
    EXPECT_NE(effect.apply(filled({ 8, 8 }, 0xFF204060)).cacheKey(), first.cacheKey());
}

// A result of old parameters is never answered again: the effect lets go of it and of its source at once, so a
// transition switched off does not hold two pictures of the node's size until the next one.
TEST(EffectParametersTest, AParameterChangeLetsGoOfTheLastSourceAndResult)
{
    SepiaEffect effect;
    QImage source = filled({ 8, 8 }, 0xFF204060);
    QImage result = effect.apply(source);
    // isDetached() is false while another QImage shares the pixels. Here the only other holder is
    // the effect, so the checks after setAmount() show that it has let go.
    ASSERT_FALSE(source.isDetached());
    ASSERT_FALSE(result.isDetached());
    effect.setAmount(1);
    EXPECT_TRUE(source.isDetached());
    EXPECT_TRUE(result.isDetached());
}

// The old picture: left half black, right half white, opaque.
QImage halfAndHalf(QSize size)
{
    QImage image = filled(size, 0xFF000000);
    QPainter painter(&image);
    // The right part takes the width that is left over, so an odd width is still covered to its
    // last column.
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::white);
    return image;
}

class BlurTransitionTest : public testing::Test {
protected:
    // The target is twice the old picture's size in both directions, so each result below also
    // depends on its being scaled to 40 × 60.
    void SetUp() override { effect.setTarget(Bitmap(filled({ 80, 120 }, 0xFF0000FF))); }

    BlurTransitionEffect effect;
    const QImage old = halfAndHalf({ 40, 60 });
};

TEST_F(BlurTransitionTest, ProgressZeroShowsTheOldPictureAndHundredTheTarget)
{
    effect.setProgress(0);
    EXPECT_EQ(effect.apply(old), old);

    effect.setProgress(100);
    const QImage arrived = effect.apply(old);
    EXPECT_EQ(arrived, filled({ 40, 60 }, 0xFF0000FF));

    effect.setProgress(250);
    // Progress above the range is held at 100.
    EXPECT_EQ(effect.progress(), 100);
}

TEST_F(BlurTransitionTest, HalfWayBlendsBlurredOldWithTarget)
{
    effect.setProgress(50);
    const QImage mixed = effect.apply(old);
    // Far from the edge the old picture is unblurred black or white, mixed half and half with blue.
    EXPECT_TRUE(nearPixel(mixed.pixel(0, 30), 0xFF000080));
    EXPECT_TRUE(nearPixel(mixed.pixel(39, 30), 0xFF8080FF));
    // Next to the edge the white has bled into the black.
    EXPECT_GT(qRed(mixed.pixel(19, 30)), 10);
    // Without blur the two pixels at the edge would have red 0 and 128. The limits of 10 and 118
    // ask for a clear bleed both ways, beyond rounding.
    EXPECT_LT(qRed(mixed.pixel(20, 30)), 118);
}

TEST_F(BlurTransitionTest, EmptyTargetFadesTheOldPictureOut)
{
    effect.setTarget(Bitmap());
    effect.setProgress(50);
    // With nothing to fade to, alpha goes down along with the colour: opaque white at half way is
    // 0x80 in all four channels.
    EXPECT_TRUE(nearPixel(effect.apply(old).pixel(39, 0), 0x80808080));
}

// A small picture in a large clear one, as a hairstyle in its viewer: only the part around it is worked out and given
// back, placed at its offset, and the blur still bleeds out of it as it would over the whole picture.
TEST(BlurTransitionCropTest, ASmallPictureInALargeClearOneBlursAsOverTheWholePicture)
{
    QImage old = filled({ 400, 300 }, 0x00000000);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // picture is read.
    QPainter(&old).fillRect(180, 120, 40, 60, QColor(0xFF, 0xFF, 0xFF));
    BlurTransitionEffect effect;
    effect.setTarget(Bitmap(filled({ 400, 300 }, 0x00000000)));
    effect.setProgress(50);
    const QImage part = effect.apply(old);
    ASSERT_LT(part.width(), old.width());
    QImage mixed = filled(old.size(), 0x00000000);
    // The part carries its position in offset(). Drawn back onto a clear picture of full size, it
    // can be compared at the same coordinates as the whole blur.
    QPainter(&mixed).drawImage(part.offset(), part);

    // The radius grows with progress and is a fraction of the picture's width of 400, not of the
    // cropped part's; a radius taken from the part would be too small.
    const QImage wholeBlur = blurred(old, 0.5 * BlurTransitionEffect::MaxBlurFraction * 400);
    for (int x = 150; x < 250; x += 5) {
        // The target is clear, so half way leaves half of the blurred alpha.
        const int expected = qAlpha(wholeBlur.pixel(x, 150)) / 2;
        EXPECT_NEAR(qAlpha(mixed.pixel(x, 150)), expected, 8) << x;
    }
    // This is four pixels left of the white block, which starts at 180, so any alpha here comes
    // from the blur.
    EXPECT_GT(qAlpha(mixed.pixel(176, 150)), 0);
    EXPECT_EQ(qAlpha(mixed.pixel(10, 10)), 0);
    EXPECT_EQ(qAlpha(mixed.pixel(390, 290)), 0);
}

TEST(BlurTest, KeepsFlatColourFlatAtAnyRadius)
{
    const QImage flat = filled({ 50, 70 }, 0xC0405060);
    // The corners would thin out if the blur counted clear pixels beyond the border. A radius of
    // 40 reaches past both sides even from the middle of the 50 pixel width.
    for (const double radius : { 0.0, 1.0, 2.0, 7.5, 40.0 }) {
        const QImage result = blurred(flat, radius);
        ASSERT_EQ(result.size(), flat.size());
        for (const QPoint p : { QPoint(0, 0), QPoint(25, 35), QPoint(49, 69) })
            EXPECT_TRUE(nearPixel(result.pixel(p), 0xC0405060)) << radius;
    }
}

TEST(BlurTest, WiderRadiusSpreadsAnEdgeFurther)
{
    const QImage edge = halfAndHalf({ 100, 20 });
    const auto whiteAt = [&](double radius, int x) { return qRed(blurred(edge, radius).pixel(x, 10)); };
    // White starts at 50. Five pixels away, a radius of 1 brings nothing and 8 brings some, fading
    // further out at 40.
    EXPECT_EQ(whiteAt(1, 45), 0);
    EXPECT_GT(whiteAt(8, 45), 0);
    EXPECT_GT(whiteAt(8, 45), whiteAt(8, 40));
}

} // namespace
} // namespace velmora
