/*
 * Paints eight hats as vector shapes and registers each under a big and a small picture name. The
 * hat functions share one coordinate system: X is the upright axis they are built around, y grows
 * downwards, and offsets such as X - 110 and X + 110 mirror each other. Each function paints its
 * paths from back to front, so the order of the calls decides what covers what. The table Hats
 * links item numbers to these functions for registerHatPictures.
 */
#include "Cards.h"
#include "Landmarks.h"
#include "Paint.h"
#include "Registry.h"
#include "game/ItemCatalogue.h"

// Eight hats, each sitting on the crown of the head: crown, sun hat, beret, witch hat, party hat, top hat, flower
// crown and cap.
namespace velmora::art {

namespace {

using namespace doll;
namespace pal = palette;
constexpr double X = AxisX;
constexpr double BrimY = 296;  // where a brimmed hat meets the hair

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

void crown(QPainter& p)
{
    QPainterPath c;
    c.moveTo(X - 110, 286);
    c.quadTo(X, 300, X + 110, 286);
    c.lineTo(X + 124, 176);
    c.lineTo(X + 64, 226);
    c.lineTo(X, 140);
    c.lineTo(X - 64, 226);
    c.lineTo(X - 124, 176);
    c.closeSubpath();
    paintShape(p, c, toneOf(pal::Gold), 4);
    // The band's upper corners lie on the crown's slanting sides: going from 110 out at y 286 to
    // 124 at y 176, the side is about 114 out at y 252.
    paintShape(p, polygon({{X - 110, 286}, {X - 114, 252}, {X, 264}, {X + 114, 252}, {X + 110, 286}}),
               toneOf(mix(pal::Gold, pal::Coral, 0.2)), 3);
    paintGem(p, {X, 274}, 13, pal::Red);
    paintGem(p, {X - 62, 270}, 10, pal::Sky);
    paintGem(p, {X + 62, 270}, 10, pal::Mint);
    for (const QPointF tip : {QPointF(X, 140), QPointF(X - 124, 176), QPointF(X + 124, 176)})
        paintShape(p, circlePath(tip, 10), toneOf(pal::Pearl), 2.5);
    paintSparkle(p, {X + 90, 150}, 34, Qt::white);
}

void sunHat(QPainter& p)
{
    const Tone straw = toneOf(QColor(0xf6, 0xd8, 0x8a));
    paintShape(p, ellipsePath({X, BrimY}, 300, 64), straw, 4);
    QPainterPath dome = smoothClosed({{X - 150, BrimY + 4}, {X - 140, 210}, {X - 70, 168}, {X, 160}, {X + 70, 168},
                                      {X + 140, 210}, {X + 150, BrimY + 4}, {X, BrimY + 20}});
    paintShape(p, dome, straw, 4);
    // Cutting a strip out of the dome makes the ribbon's ends follow the dome's curve. The strip
    // reaches 200 to each side, well past the dome, so only the dome limits its width.
    QPainterPath ribbon = dome.intersected(polygon({{X - 200, 250}, {X + 200, 250}, {X + 200, 290}, {X - 200, 290}}));
    paintShape(p, ribbon, toneOf(pal::Pink), 3);
    paintShape(p, flowerPath({X - 104, 270}, 36, 5), toneOf(pal::White), 3);
    paintShape(p, circlePath({X - 104, 270}, 11), toneOf(pal::Sunny), 2);
    paintShape(p, flowerPath({X - 60, 280}, 24, 5), toneOf(pal::HotPink), 2.5);
}

void beret(QPainter& p)
{
    QTransform t;
    // Points are turned first and moved second, so the parts are laid out round (0, 0) and tilt
    // together.
    t.translate(X + 34, 256);
    t.rotate(-9);
    const QPainterPath disc = t.map(ellipsePath({0, 0}, 196, 70));
    // The stalk goes first so that the disc hides its foot: it reaches down to -58, while the disc
    // starts at -70.
    paintShape(p, t.map(ellipsePath({0, 0}, 8, 22).translated(0, -80)), toneOf(pal::Red), 3);
    paintShape(p, disc, toneOf(pal::Red), 4);
    paintShape(p, t.map(QPainterPath(ellipsePath({0, 44}, 150, 20))), toneOf(mix(pal::Red, pal::Ink, 0.25)), 3);
}

void witchHat(QPainter& p)
{
    const Tone cloth = toneOf(pal::Purple);
    QPainterPath cone;
    cone.moveTo(X - 130, BrimY - 6);
    cone.cubicTo(X - 90, 190, X - 20, 80, X + 100, 20);
    cone.cubicTo(X + 40, 100, X + 80, 200, X + 130, BrimY - 6);
    cone.closeSubpath();
    paintShape(p, ellipsePath({X, BrimY}, 250, 46), cloth, 4);
    paintShape(p, cone, cloth, 4);
    paintShape(p, cone.intersected(polygon({{X - 200, 240}, {X + 200, 240}, {X + 200, 286}, {X - 200, 286}})),
               toneOf(pal::Sunny), 3);
    paintShape(p, starPath({X + 10, 180}, 24, 11), toneOf(pal::Sunny), 2.5);
    paintShape(p, circlePath({X + 100, 20}, 14), toneOf(pal::Mint), 2.5);
}

void partyHat(QPainter& p)
{
    QPainterPath cone;
    cone.moveTo(X - 84, 274);
    cone.quadTo(X + 6, 292, X + 96, 270);
    cone.lineTo(X + 30, 60);
    cone.closeSubpath();
    paintShape(p, cone, toneOf(pal::Sky), 4, Pattern::Stars, pal::Sunny, 40);
    p.save();
    p.setClipPath(cone);
    for (double y : {130.0, 200.0})
        paintLine(p, smoothOpen({{X - 100, y + 20}, {X + 120, y}}), pal::HotPink, 12);
    p.restore();
    paintShape(p, flowerPath({X + 30, 52}, 30, 8), toneOf(pal::HotPink), 3);
}

void topHat(QPainter& p)
{
    const Tone felt = toneOf(QColor(0x4a, 0x3c, 0x5a));
    paintShape(p, ellipsePath({X, BrimY - 10}, 176, 30), felt, 4);
    QPainterPath body = polygon({{X - 104, BrimY - 12}, {X - 112, 100}, {X + 112, 100}, {X + 104, BrimY - 12}});
    paintShape(p, body, felt, 4);
    paintShape(p, ellipsePath({X, 100}, 112, 20), felt, 4);
    // The band narrows with the hat: the body goes from 112 at y 100 to 104 at y 284, which gives
    // about 106 at y 228 and 105 at y 262.
    paintShape(p, polygon({{X - 106, 228}, {X + 106, 228}, {X + 105, 262}, {X - 105, 262}}), toneOf(pal::HotPink), 3);
    paintShape(p, flowerPath({X + 70, 244}, 30, 5), toneOf(pal::White), 2.5);
    paintShape(p, circlePath({X + 70, 244}, 9), toneOf(pal::Sunny), 2);
}

void flowerCrown(QPainter& p)
{
    const QColor colours[] = {pal::Pink, pal::Sunny, pal::Lavender, pal::White, pal::Coral, pal::Sky};
    const QRectF ring(X - HeadRadius - 16, HeadTop - 20, 2 * (HeadRadius + 16), 2 * (HeadRadius + 16) * 0.8);
    for (int i = 0; i < 8; ++i) {
        QPainterPath probe;
        // arcMoveTo serves only to find a point on the ring. Angles run anticlockwise from three
        // o'clock, so the eight places go from 168 at the left over the top to 168 - 7 * 22 = 14
        // at the right.
        probe.arcMoveTo(ring, 168 - i * 22);
        const QPointF c = probe.currentPosition();
        paintShape(p, ellipsePath(c + QPointF(18, 14), 16, 9), toneOf(pal::Green), 2);
    }
    // A second pass, so that no leaf covers a neighbouring flower; its angle formula must match
    // the first pass.
    for (int i = 0; i < 8; ++i) {
        QPainterPath probe;
        probe.arcMoveTo(ring, 168 - i * 22);
        const QPointF c = probe.currentPosition();
        paintShape(p, flowerPath(c, i % 2 ? 28 : 36, 5), toneOf(colours[i % 6]), 3);
        paintShape(p, circlePath(c, 9), toneOf(i % 2 ? pal::White : pal::Sunny), 2);
    }
}

void cap(QPainter& p)
{
    const Tone cloth = toneOf(pal::Sky);
    QPainterPath visor = smoothClosed({{X - 150, BrimY - 10}, {X - 250, BrimY + 10}, {X - 230, BrimY + 40},
                                       {X - 60, BrimY + 30}, {X + 20, BrimY + 10}});
    QPainterPath dome = smoothClosed({{X - 170, BrimY}, {X - 150, 200}, {X - 60, 152}, {X + 40, 150}, {X + 140, 190},
                                      {X + 172, BrimY}, {X, BrimY + 16}});
    paintShape(p, dome, cloth, 4);
    p.save();
    // The clip keeps the seams inside the dome. It must be lifted before the visor is painted, as
    // much of that lies outside.
    p.setClipPath(dome);
    paintLine(p, smoothOpen({{X - 20, 150}, {X - 40, 220}, {X - 30, BrimY + 10}}), cloth.dark, 3);
    paintLine(p, smoothOpen({{X + 40, 152}, {X + 80, 220}, {X + 100, BrimY + 10}}), cloth.dark, 3);
    p.restore();
    paintShape(p, visor, toneOf(pal::Navy), 4);
    paintShape(p, circlePath({X, 152}, 13), toneOf(pal::Navy), 3);
    paintShape(p, starPath({X + 50, 236}, 30, 14), toneOf(pal::Sunny), 3);
}

const Drawing Hats[8] = {crown, sunHat, beret, witchHat, partyHat, topHat, flowerCrown, cap};

} // namespace

void registerHatPictures(Registry& registry)
{
    const QString stem = CategoryPictureStem(icHat);
    // Item numbers start at 1 and the table at 0. The item count must not exceed the eight
    // entries, or Hats[n - 1] reads past the end; reordering the table gives the hats other
    // numbers.
    for (int n = 1; n <= CategoryItemCount(icHat); ++n)
        registerItem(registry, ItemPictureName(stem, n, catalogue::SuffixBig), ItemPictureName(stem, n, catalogue::SuffixSmall),
                     Hats[n - 1]);
}

} // namespace velmora::art
