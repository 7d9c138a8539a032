#include "Lips.h"

#include "Paint.h"
#include "game/AssetNames.h"

#include <algorithm>
#include <functional>
#include <cmath>

namespace velmora::art {

namespace {

// One lips-frame pixel covers this many doll-canvas pixels on screen.
constexpr double LipsScale = 1.1;

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

double smooth(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The kiss: rest, purse the lips, hold the kiss, a little pop back into a smile, rest.
double puckerAt(int frame)
{
    if (frame < 6)
        return 0;
    if (frame < 15)
        return smooth((frame - 6) / 9.0);
    if (frame < 23)
        return 1;
    return 1 - smooth((frame - 23) / 8.0);
}

// A small heart floats up while the kiss is held.
void drawKissHeart(QPainter& p, int frame)
{
    if (frame < 17 || frame > 34)
        return;
    const double t = (frame - 17) / 17.0;
    const QPointF centre(52 + 6 * t, 26 - 18 * t);
    p.save();
    p.setOpacity(t < 0.7 ? 1.0 : (1 - t) / 0.3);
    const Tone tone = toneOf(palette::HotPink);
    paintShape(p, heartPath(centre, 12 + 6 * smooth(t * 2)), tone, 1.5);
    p.restore();
}

// The yawn: rest, open slowly, hold wide with a little sway, close, rest.
double yawnAt(int frame)
{
    if (frame < 5)
        return 0;
    if (frame < 17)
        return smooth((frame - 5) / 12.0);
    if (frame < 31)
        return 1 - 0.08 * std::sin((frame - 17) * 0.45);
    return 1 - smooth((frame - 31) / 10.0);
}

// A mouth opened `open` (0 closed, 1 wide): the lips as a ring around a dark inside, with the tongue at the bottom.
void drawOpenMouth(QPainter& p, double open, const LipColours& colours)
{
    const double halfWidth = lerp(26, 17, open);
    const double halfHeight = lerp(8, 24, open);
    const double lip = 6.5;
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), halfWidth, halfHeight);
    const Tone tone = toneOf(colours.upper);
    paintShape(p, ring, tone, 1.6);
    QPainterPath inside;
    inside.addEllipse(QPointF(0, 0), halfWidth - lip, halfHeight - lip);
    const Tone dark = toneOf(mix(palette::Ink, palette::Red, 0.25));
    paintShape(p, inside, dark, 1.2);
    p.save();
    p.setClipPath(inside);
    p.setPen(Qt::NoPen);
    p.setBrush(toneOf(palette::Pink).base);
    p.drawEllipse(QPointF(0, halfHeight - lip), halfWidth * 0.55, halfHeight * 0.45);
    p.restore();
}

} // namespace

LipColours naturalLips()
{
    return {QColor(0xe2, 0x5f, 0x80), QColor(0xf0, 0x7a, 0x95)};
}

LipColours glossyLips()
{
    return {QColor(0xf0, 0x2f, 0x68), QColor(0xff, 0x4f, 0x86)};
}

void drawLips(QPainter& p, QPointF c, double pucker, const LipColours& colours, double scale)
{
    const double w = lerp(29, 17, pucker) * scale;        // half width
    const double upper = lerp(9.5, 12.5, pucker) * scale; // upper lip height
    const double lower = lerp(12.5, 15, pucker) * scale;  // lower lip height
    const double lift = lerp(-5, 0, pucker) * scale;      // corners rise in a smile
    const double line = lerp(2.5, 0, pucker) * scale;     // the mouth line dips in the middle

    const QPointF left = c + QPointF(-w, lift), right = c + QPointF(w, lift);
    QPainterPath upperLip;
    upperLip.moveTo(left);
    upperLip.cubicTo(c + QPointF(-w * 0.8, -upper * 0.7), c + QPointF(-w * 0.45, -upper * 1.15),
                     c + QPointF(-w * 0.3, -upper));
    upperLip.quadTo(c + QPointF(-w * 0.12, -upper * 1.0), c + QPointF(0, -upper * 0.62));
    upperLip.quadTo(c + QPointF(w * 0.12, -upper * 1.0), c + QPointF(w * 0.3, -upper));
    upperLip.cubicTo(c + QPointF(w * 0.45, -upper * 1.15), c + QPointF(w * 0.8, -upper * 0.7), right);
    upperLip.quadTo(c + QPointF(0, line + 1 * scale), left);
    upperLip.closeSubpath();

    QPainterPath lowerLip;
    lowerLip.moveTo(left);
    lowerLip.quadTo(c + QPointF(0, line + 1 * scale), right);
    lowerLip.cubicTo(c + QPointF(w * 0.85, lower * 0.9), c + QPointF(w * 0.4, lower + line), c + QPointF(0, lower + line));
    lowerLip.cubicTo(c + QPointF(-w * 0.4, lower + line), c + QPointF(-w * 0.85, lower * 0.9), left);
    lowerLip.closeSubpath();

    const Tone top = toneOf(colours.upper), bottom = toneOf(colours.lower);
    paintShape(p, lowerLip, bottom, 1.6 * scale);
    paintShape(p, upperLip, top, 1.6 * scale);

    QPainterPath mouthLine;
    mouthLine.moveTo(left + QPointF(w * 0.06, 0));
    mouthLine.quadTo(c + QPointF(0, line + 1 * scale), right - QPointF(w * 0.06, 0));
    paintLine(p, mouthLine, mix(top.outline, palette::Ink, 0.35), 2.2 * scale);

    // Gloss on the lower lip.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c + QPointF(-w * 0.22, lower * 0.55 + line), w * 0.22, lower * 0.16);
    p.restore();
}

QImage renderStartPicture()
{
    const QSize size = assets::StartPictureSize;
    QImage image = transparentImage(size.width(), size.height());
    QPainter p;
    beginPainter(p, image);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0 + 8);
    // A soft pink glow says "tap me".
    QRadialGradient glow(centre, 150);
    glow.setColorAt(0, QColor(255, 200, 225, 170));
    glow.setColorAt(1, QColor(255, 200, 225, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 158, 138);
    drawLips(p, centre, 0.6, glossyLips(), 5.4);
    paintShape(p, heartPath({262, 58}, 46), toneOf(palette::HotPink), 3);
    paintShape(p, heartPath({58, 224}, 32), toneOf(palette::Pink), 3);
    paintSparkle(p, {66, 60}, 34, palette::Sunny);
    paintSparkle(p, {270, 226}, 26, palette::Sunny);
    paintSparkle(p, {296, 124}, 18, Qt::white);
    return image;
}

namespace {

// A strip of lips frames laid out as the game plays them; `drawFrame` paints frame `i` with the painter at the
// frame's top left, clipped to it.
QImage renderStrip(const std::function<void(QPainter&, int)>& drawFrame)
{
    const QSize frame = assets::LipsFrameSize;
    QImage strip = transparentImage(assets::LipsStripSize.width(), assets::LipsStripSize.height());
    QPainter p;
    beginPainter(p, strip);
    for (int i = 0; i < assets::LipsFrameCount; ++i) {
        const QPointF origin((i % assets::LipsStripColumns) * frame.width(), (i / assets::LipsStripColumns) * frame.height());
        p.save();
        p.setClipRect(QRectF(origin, QSizeF(frame)));
        p.translate(origin);
        drawFrame(p, i);
        p.restore();
    }
    return strip;
}

// Puts the painter's origin at the frame's centre, in doll-canvas units.
void centreOnFrame(QPainter& p)
{
    p.translate(assets::LipsFrameSize.width() / 2.0, assets::LipsFrameSize.height() / 2.0);
    p.scale(1 / LipsScale, 1 / LipsScale);
}

} // namespace

QImage renderLipsStrip()
{
    return renderStrip([](QPainter& p, int i) {
        p.save();
        centreOnFrame(p);
        drawLips(p, {0, 0}, puckerAt(i), naturalLips());
        p.restore();
        drawKissHeart(p, i);
    });
}

QImage renderYawnStrip()
{
    return renderStrip([](QPainter& p, int i) {
        const double open = yawnAt(i);
        centreOnFrame(p);
        // The resting smile melts into the open mouth over the first third of the opening.
        const double mouth = std::clamp(open / 0.3, 0.0, 1.0);
        p.setOpacity(1 - mouth);
        drawLips(p, {0, 0}, 0, naturalLips());
        p.setOpacity(mouth);
        if (mouth > 0)
            drawOpenMouth(p, open, naturalLips());
    });
}

} // namespace velmora::art
