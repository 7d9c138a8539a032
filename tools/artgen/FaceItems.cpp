/*
 * Paints masks and make-up straight onto the doll's face, placing each stroke relative to the
 * eyes, nose, cheeks or mouth. Small helpers turn those landmarks into points and mirror offsets
 * between the two sides; larger shapes that lie across the eyes have the eye openings cut out
 * before painting. Each item is one drawing function or a short recipe of several, held in two
 * tables in catalogue order. Registration walks both tables and gives each drawing its big and
 * small picture name.
 */
#include "Body.h"
#include "Cards.h"
#include "Landmarks.h"
#include "Lips.h"
#include "Paint.h"
#include "Registry.h"
#include "game/ItemCatalogue.h"

#include <cmath>
#include <numbers>

// Things worn on the face: sixteen masks (eye masks and face paints, always leaving the eyes free) and sixteen
// make-ups (blush, eye shadow, freckles, glitter, face paint; some with painted lips).
namespace velmora::art {

namespace {

using namespace doll;
using body::Side;
constexpr double Pi = std::numbers::pi;
namespace pal = palette;

QPointF eyeAt(Side side)
{
    return side == Side::Left ? LeftEye : RightEye;
}

// Multiplying an x offset by this sign makes positive mean away from the nose, so one set of
// numbers serves both halves of the face.
double outward(Side side)
{
    return side == Side::Left ? -1 : 1;
}

// The cheek has no landmark of its own here: it is taken as 84 below the eye and 16 further out,
// and moves with the eye.
QPointF cheekAt(Side side)
{
    return eyeAt(side) + QPointF(outward(side) * 16, 84);
}

// Offsets from the point between the eyes; negative dy is up, towards the brow and ears.
QPointF rel(double dx, double dy)
{
    return EyeCentre + QPointF(dx, dy);
}

QPainterPath eyeHoles()
{
    // The openings are grown by 7 so that a mask's edge and its outline keep clear of the eye
    // itself. Masks subtract this from their shape and leave what is beneath visible.
    return grownPath(body::eyeOpening(Side::Left), 7).united(grownPath(body::eyeOpening(Side::Right), 7));
}

void whiskers(QPainter& p, const QColor& colour)
{
    for (Side side : {Side::Left, Side::Right}) {
        const double o = outward(side);
        for (int i = -1; i <= 1; ++i) {
            // Three whiskers a side start 56 from the nose and 14 apart. The tips move a further
            // 16 apart, so they end 30 apart and the whiskers fan out.
            const QPointF from = Nose + QPointF(o * 56, 8 + i * 14);
            paintLine(p, smoothOpen({from, from + QPointF(o * 40, i * 6 - 2), from + QPointF(o * 86, i * 16)}), colour, 4);
        }
    }
}

void sparkles(QPainter& p, const std::vector<QPointF>& at, double size, const QColor& colour)
{
    // Sparkles 1, 4, 7 and so on are full size and the others 60 percent, so the order of the
    // points decides which ones stand out. A size of 24 gives 24, 14.4, 14.4, 24.
    for (std::size_t i = 0; i < at.size(); ++i)
        paintSparkle(p, at[i], size * (i % 3 == 0 ? 1.0 : 0.6), colour);
}

// ---- masks ----

void superheroMask(QPainter& p, const QColor& colour)
{
    // The points run clockwise from the left tip, and each has a partner with the opposite x.
    // Change both together or the mask becomes lopsided. The lower edge rises to 26 in the middle
    // to clear the nose.
    QPainterPath band = smoothClosed({rel(-204, -26), rel(-150, -54), rel(-70, -52), rel(0, -36), rel(70, -52),
                                      rel(150, -54), rel(204, -26), rel(164, 34), rel(90, 52), rel(24, 30), rel(0, 26),
                                      rel(-24, 30), rel(-90, 52), rel(-164, 34)});
    paintShape(p, band.subtracted(eyeHoles()), toneOf(colour), 4);
}

void catFace(QPainter& p)
{
    QPainterPath nose;
    nose.moveTo(Nose + QPointF(-16, -10));
    nose.quadTo(Nose + QPointF(0, -16), Nose + QPointF(16, -10));
    nose.quadTo(Nose + QPointF(4, 10), Nose + QPointF(0, 10));
    nose.quadTo(Nose + QPointF(-4, 10), Nose + QPointF(-16, -10));
    paintShape(p, nose, toneOf(pal::Ink), 2);
    whiskers(p, pal::Ink);
    for (Side side : {Side::Left, Side::Right}) {
        // The outer corner of the eye, just past its radius. The flick starts slightly inside this
        // point and ends 26 further out and 24 higher.
        const QPointF corner = eyeAt(side) + QPointF(outward(side) * (EyeRadiusX + 2), -2);
        QPainterPath wing;
        wing.moveTo(corner + QPointF(-outward(side) * 10, -6));
        wing.quadTo(corner + QPointF(outward(side) * 14, -8), corner + QPointF(outward(side) * 26, -24));
        wing.quadTo(corner + QPointF(outward(side) * 10, 2), corner + QPointF(-outward(side) * 4, 4));
        paintShape(p, wing, toneOf(pal::Ink), 1);
    }
    // Little ears drawn above the brows.
    for (double side : {-1.0, 1.0}) {
        // The tip is shifted 6 outwards from the middle of the base, so both ears lean away from
        // each other.
        QPainterPath ear;
        const QPointF base = rel(side * 92, -104);
        ear.moveTo(base + QPointF(-30, 0));
        ear.lineTo(base + QPointF(side * 6, -46));
        ear.lineTo(base + QPointF(30, 0));
        ear.closeSubpath();
        paintShape(p, ear, toneOf(pal::Ink), 2);
    }
}

void butterflyMask(QPainter& p)
{
    QPainterPath wings;
    for (double side : {-1.0, 1.0}) {
        // The ellipse is made around the origin so that it turns about its own centre. QTransform
        // applies the later call first: the wing is rotated, then moved into place. The sign on
        // the angle mirrors the tilt.
        QTransform t;
        t.translate(rel(side * 82, -26).x(), rel(side * 82, -26).y());
        t.rotate(side * 18);
        wings = wings.united(t.map(ellipsePath({0, 0}, 100, 62)));
        wings = wings.united(ellipsePath(rel(side * 64, 44), 54, 38));
    }
    const QPainterPath mask = wings.subtracted(eyeHoles());
    paintShape(p, mask, toneOf(pal::Purple), 4, Pattern::Dots, pal::Pink, 34);
    // The insect's body goes on after the wings to cover the line where they meet.
    paintShape(p, ellipsePath(rel(0, 0), 12, 46), toneOf(pal::Ink), 2);
    for (double side : {-1.0, 1.0})
        paintLine(p, smoothOpen({rel(side * 4, -40), rel(side * 22, -96), rel(side * 44, -112)}), pal::Ink, 4);
}

void foxMask(QPainter& p, const QColor& colour)
{
    // Ears and face are one outline; the ear tips are the points at x = -150 and 150, 220 above
    // the eyes. The cream triangles below are placed to fit inside those tips, so move them along
    // with the tips.
    QPainterPath mask = smoothClosed({rel(-176, 44), rel(-196, -30), rel(-170, -128), rel(-150, -220),
                                      rel(-96, -146), rel(0, -156), rel(96, -146), rel(150, -220), rel(170, -128),
                                      rel(196, -30), rel(176, 44), rel(96, 58), rel(26, 82), rel(0, 92),
                                      rel(-26, 82), rel(-96, 58)});
    paintShape(p, mask.subtracted(eyeHoles()), toneOf(colour), 4);
    for (double side : {-1.0, 1.0}) {
        QPainterPath inner;
        inner.moveTo(rel(side * 112, -150));
        inner.lineTo(rel(side * 146, -200));
        inner.lineTo(rel(side * 158, -132));
        inner.closeSubpath();
        paintShape(p, inner, toneOf(pal::Cream), 2);
    }
    paintShape(p, ellipsePath(rel(0, 78), 16, 11), toneOf(pal::Ink), 2);
}

void starPaint(QPainter& p)
{
    const QPainterPath star = starPath(RightEye + QPointF(4, 0), 96, 52, 5, -90);
    // This star is centred near the right eye, so it needs the openings cut out. The small ones
    // sit on the cheek, the brow and lower down the face.
    paintShape(p, star.subtracted(eyeHoles()), toneOf(pal::Sunny), 3);
    paintShape(p, starPath(cheekAt(Side::Left) + QPointF(-6, 10), 26, 12), toneOf(pal::HotPink), 2.5);
    paintShape(p, starPath(rel(-118, -70), 18, 8), toneOf(pal::Sky), 2);
    paintShape(p, starPath(rel(-40, 150), 14, 6), toneOf(pal::Sunny), 2);
}

void bunnyFace(QPainter& p)
{
    for (Side side : {Side::Left, Side::Right})
        paintShape(p, ellipsePath(cheekAt(side), 26, 20), toneOf(QColor(0xff, 0xb0, 0xc8)), 2);
    paintShape(p, heartPath(Nose + QPointF(0, -2), 30), toneOf(pal::HotPink), 2.5);
    whiskers(p, QColor(0x9a, 0x5a, 0x72));
    for (double side : {-1.0, 1.0}) {
        // The white ear runs from 232 to 108 above the eyes and the pink one from 208 to 120,
        // which leaves a white rim all round.
        const QPainterPath ear = ellipsePath(rel(side * 70, -170), 26, 62);
        paintShape(p, ear, toneOf(pal::White), 3);
        paintShape(p, ellipsePath(rel(side * 70, -164), 12, 44), toneOf(pal::Pink), 2);
    }
}

void masqueradeMask(QPainter& p)
{
    QPainterPath band = smoothClosed({rel(-190, -10), rel(-150, -62), rel(-70, -56), rel(0, -30), rel(70, -56),
                                      rel(150, -62), rel(190, -10), rel(150, 40), rel(70, 50), rel(0, 24),
                                      rel(-70, 50), rel(-150, 40)});
    paintShape(p, band.subtracted(eyeHoles()), toneOf(pal::Gold), 4, Pattern::Dots, pal::Lemon, 26);
    const QColor feathers[] = {pal::HotPink, pal::Purple, pal::Sky};
    for (int i = 0; i < 3; ++i) {
        QTransform t;
        const QPointF base = rel(176, -40);
        t.translate(base.x(), base.y());
        t.rotate(-20 + i * 22);
        // The ellipse lies above the origin, with its lower end 4 away from it. Rotating therefore
        // swings the feather around its root at the mask's corner, at angles of -20, 2 and 24
        // degrees.
        const QPainterPath feather = t.map(ellipsePath({0, -70}, 18, 66));
        paintShape(p, feather, toneOf(feathers[i]), 3);
    }
    paintShape(p, circlePath(rel(0, -40), 14), toneOf(pal::HotPink), 3);
}

void pandaFace(QPainter& p)
{
    QPainterPath patches;
    for (Side side : {Side::Left, Side::Right}) {
        QTransform t;
        t.translate(eyeAt(side).x() + outward(side) * 4, eyeAt(side).y() + 6);
        // Opposite angles on the two sides lift the outer end of each patch and keep the pair
        // symmetric.
        t.rotate(outward(side) * -20);
        patches = patches.united(t.map(ellipsePath({0, 0}, 64, 54)));
    }
    // Both patches are joined first, so the openings are cut from them in one step.
    paintShape(p, patches.subtracted(eyeHoles()), toneOf(QColor(0x3c, 0x36, 0x40)), 3);
    paintShape(p, ellipsePath(Nose + QPointF(0, -2), 20, 13), toneOf(QColor(0x3c, 0x36, 0x40)), 2);
    for (double side : {-1.0, 1.0})
        paintShape(p, circlePath(rel(side * 120, -150), 34), toneOf(QColor(0x3c, 0x36, 0x40)), 3);
}

void heartGlasses(QPainter& p)
{
    const Tone frame = toneOf(pal::Red);
    for (Side side : {Side::Left, Side::Right}) {
        const QPainterPath lens = heartPath(eyeAt(side) + QPointF(0, 6), 118);
        p.save();
        p.setPen(Qt::NoPen);
        // Glass is a thin tint laid over the eye, so nothing is cut out here. The pen and brush
        // are set directly on the painter, hence the save and restore around it.
        p.setBrush(withAlpha(pal::Pink, 0.3));
        p.drawPath(lens);
        p.restore();
        paintLine(p, lens, frame.base, 12);
        paintOutline(p, grownPath(lens, 6), frame.outline, 2.5);
        paintSparkle(p, eyeAt(side) + QPointF(-30, -26), 18, Qt::white);
    }
    paintLine(p, smoothOpen({rel(-16, -22), rel(0, -30), rel(16, -22)}), frame.base, 10);
    // The side arms run from the frame out towards the temples.
    for (Side side : {Side::Left, Side::Right})
        paintLine(p, smoothOpen({eyeAt(side) + QPointF(outward(side) * 58, -20), eyeAt(side) + QPointF(outward(side) * 96, -10)}),
                  frame.base, 10);
}

void tigerPaint(QPainter& p)
{
    const Tone stripe = toneOf(QColor(0xe8, 0x74, 0x1c));
    for (Side side : {Side::Left, Side::Right}) {
        const double o = outward(side);
        for (int i = 0; i < 3; ++i) {
            // Stripes start at the edge of the face, 150 from the nose, and point inwards. Each is
            // 24 tall at the root and narrows to a tip 76 from the nose; the three roots are 34
            // apart.
            const QPointF root = Nose + QPointF(o * 150, -30 + i * 34);
            QPainterPath s;
            s.moveTo(root + QPointF(0, -12));
            s.quadTo(root + QPointF(-o * 40, -8 + i * 2), root + QPointF(-o * 74, 4));
            s.quadTo(root + QPointF(-o * 40, 6), root + QPointF(0, 12));
            s.closeSubpath();
            paintShape(p, s, stripe, 2);
        }
        // One more stripe above each eye, slanting down towards the nose.
        const QPointF brow = eyeAt(side) + QPointF(o * 40, -70);
        QPainterPath s;
        s.moveTo(brow + QPointF(o * 20, -10));
        s.quadTo(brow + QPointF(-o * 10, 0), brow + QPointF(-o * 30, 20));
        s.quadTo(brow + QPointF(0, 8), brow + QPointF(o * 24, 8));
        s.closeSubpath();
        paintShape(p, s, stripe, 2);
    }
    paintShape(p, heartPath(Nose + QPointF(0, -2), 26), toneOf(pal::Ink), 2);
}

void ladybirdMask(QPainter& p)
{
    QPainterPath band = smoothClosed({rel(-190, 0), rel(-160, -60), rel(-70, -62), rel(0, -40), rel(70, -62),
                                      rel(160, -60), rel(190, 0), rel(140, 52), rel(60, 54), rel(0, 30),
                                      rel(-60, 54), rel(-140, 52)});
    const QPainterPath mask = band.subtracted(eyeHoles());
    paintShape(p, mask, toneOf(pal::Red), 4);
    p.save();
    // Spots near the rim or an eye opening would spill over it, so they are clipped to the mask.
    // The clip must be gone before the feelers are drawn, because they rise above the mask.
    p.setClipPath(mask);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Ink);
    for (const QPointF d : {rel(-150, -20), rel(-110, 38), rel(0, -12), rel(110, 38), rel(150, -20), rel(-60, -52),
                            rel(60, -52)})
        p.drawEllipse(d, 13, 13);
    p.restore();
    for (double side : {-1.0, 1.0}) {
        paintLine(p, smoothOpen({rel(side * 10, -46), rel(side * 30, -110), rel(side * 60, -140)}), pal::Ink, 5);
        paintShape(p, circlePath(rel(side * 62, -142), 11), toneOf(pal::Ink), 2);
    }
}

void rainbowPaint(QPainter& p)
{
    const QColor bands[] = {pal::Red, QColor(0xff, 0x9a, 0x3c), pal::Sunny, pal::Green, pal::Sky, pal::Purple};
    const QPointF c = cheekAt(Side::Left) + QPointF(-2, 34);
    for (int i = 0; i < 6; ++i) {
        QPainterPath arc;
        // Radii go down from 66 to 26 in steps of 8, the same as the line width, so neighbouring
        // bands touch without a gap.
        const double r = 66 - i * 8;
        // Moves to the left end of the arc first; otherwise arcTo would add a straight line from
        // the path's origin. The sweep of -180 degrees then goes clockwise over the top to the
        // right end.
        arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180);
        arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
        paintLine(p, arc, bands[i], 8);
    }
    // A flower at each foot of the rainbow covers the ends of the outer bands.
    for (double side : {-1.0, 1.0})
        paintShape(p, flowerPath(c + QPointF(side * 60, 2), 20, 6), toneOf(pal::White), 2.5);
    paintShape(p, heartPath(rel(150, 110), 28), toneOf(pal::Pink), 2);
}

void roundGlasses(QPainter& p)
{
    const Tone frame = toneOf(pal::Purple);
    for (Side side : {Side::Left, Side::Right}) {
        const QPainterPath lens = circlePath(eyeAt(side) + QPointF(0, 4), 56);
        p.save();
        p.setPen(Qt::NoPen);
        // The tint is fainter than on the heart glasses, 0.18 against 0.3, so the eyes show more
        // clearly.
        p.setBrush(withAlpha(pal::Sky, 0.18));
        p.drawPath(lens);
        p.restore();
        paintLine(p, lens, frame.base, 10);
        paintSparkle(p, eyeAt(side) + QPointF(-28, -26), 16, Qt::white);
        // The side arm starts 56 out from the eye, which is the lens radius, so it joins the rim.
        paintLine(p, smoothOpen({eyeAt(side) + QPointF(outward(side) * 56, -6), eyeAt(side) + QPointF(outward(side) * 94, 0)}),
                  frame.base, 9);
    }
    paintLine(p, smoothOpen({rel(-8, -8), rel(0, -16), rel(8, -8)}), frame.base, 9);
}

void unicornMask(QPainter& p)
{
    QPainterPath band = smoothClosed({rel(-190, -10), rel(-150, -64), rel(-60, -70), rel(0, -56), rel(60, -70),
                                      rel(150, -64), rel(190, -10), rel(150, 44), rel(70, 52), rel(0, 26),
                                      rel(-70, 52), rel(-150, 44)});
    paintShape(p, band.subtracted(eyeHoles()), toneOf(pal::White), 4, Pattern::Stars, pal::Lavender, 34);
    QPainterPath horn;
    horn.moveTo(rel(-28, -60));
    horn.lineTo(rel(0, -214));
    horn.lineTo(rel(28, -60));
    horn.closeSubpath();
    paintShape(p, horn, toneOf(pal::Gold), 3);
    p.save();
    // The spiral lines run from -30 to 30 while the horn is at most 28 to either side and narrows
    // upwards. The clip trims each line to the horn's edges.
    p.setClipPath(horn);
    for (int i = 0; i < 5; ++i)
        paintLine(p, smoothOpen({rel(-30, -80 - i * 28), rel(30, -100 - i * 28)}), toneOf(pal::Gold).outline, 3);
    p.restore();
    paintShape(p, flowerPath(rel(-60, -70), 24, 5), toneOf(pal::Pink), 2);
    paintShape(p, flowerPath(rel(60, -70), 24, 5), toneOf(pal::Sky), 2);
}

QPainterPath snowflake(QPointF c, double r)
{
    QPainterPath flake;
    for (int i = 0; i < 6; ++i) {
        const double a = i * Pi / 3;
        const QPointF d(std::cos(a), std::sin(a));
        // A unit vector at right angles to the arm, used to set the barbs off to both sides.
        const QPointF n(-d.y(), d.x());
        flake.moveTo(c);
        flake.lineTo(c + d * r);
        // Each arm carries one V that points outwards. For r = 34 its ends lie about 19 along the
        // arm and 7.5 to the side, and they meet about 24 along. The path has lines only, so it
        // has to be stroked and not filled.
        flake.moveTo(c + d * r * 0.55 + n * r * 0.22);
        flake.lineTo(c + d * r * 0.7);
        flake.lineTo(c + d * r * 0.55 - n * r * 0.22);
    }
    return flake;
}

void snowflakePaint(QPainter& p)
{
    const QColor ice{0x5a, 0xa8, 0xf0};
    // The line gets thinner as the flake gets smaller, 6 for radius 34 down to 4 for radius 16, so
    // the small ones stay open.
    paintLine(p, snowflake(rel(-142, -56), 34), ice, 6);
    paintLine(p, snowflake(cheekAt(Side::Left) + QPointF(-10, 6), 26), ice, 5);
    paintLine(p, snowflake(rel(-60, 120), 16), ice, 4);
    sparkles(p, {rel(-170, 30), rel(-110, -100), rel(-20, 160)}, 22, pal::White);
    for (const QPointF d : {rel(-150, 30), rel(-100, 96), rel(-180, -10)})
        paintShape(p, circlePath(d, 5), toneOf(ice), 1.5);
}

void flowerPaint(QPainter& p)
{
    const QPointF c = eyeAt(Side::Right) + QPointF(78, 30);
    // The leaf is painted first, so that the two flowers cover its upper and lower ends.
    paintShape(p, ellipsePath(c + QPointF(-6, 46), 12, 24), toneOf(pal::Green), 2);
    paintShape(p, flowerPath(c, 34, 5), toneOf(pal::HotPink), 3);
    paintShape(p, circlePath(c, 10), toneOf(pal::Sunny), 2);
    paintShape(p, flowerPath(c + QPointF(-28, 66), 20, 5), toneOf(pal::Lavender), 2.5);
    paintShape(p, circlePath(c + QPointF(-28, 66), 6), toneOf(pal::Sunny), 1.5);
    paintShape(p, flowerPath(cheekAt(Side::Left), 24, 5), toneOf(pal::Sky), 2.5);
    paintShape(p, circlePath(cheekAt(Side::Left), 7), toneOf(pal::Sunny), 1.5);
    for (const QPointF d : {c + QPointF(36, -40), c + QPointF(-50, 20), cheekAt(Side::Left) + QPointF(30, 30)})
        paintShape(p, circlePath(d, 5), toneOf(pal::Pink), 1.5);
}

// Entry n - 1 is mask n, so moving an entry gives another picture to an existing number. Functions
// that only need a painter are listed directly; those that take a colour are wrapped in a lambda
// that supplies it.
const Drawing Masks[16] = {
    [](QPainter& p) { superheroMask(p, pal::Red); },
    catFace,
    butterflyMask,
    [](QPainter& p) { foxMask(p, QColor(0xf2, 0x8a, 0x3a)); },
    starPaint,
    bunnyFace,
    masqueradeMask,
    pandaFace,
    heartGlasses,
    tigerPaint,
    ladybirdMask,
    rainbowPaint,
    roundGlasses,
    unicornMask,
    snowflakePaint,
    flowerPaint,
};

// ---- make-ups ----

void blush(QPainter& p, const QColor& colour, double strength)
{
    for (Side side : {Side::Left, Side::Right}) {
        // The colour fades to nothing at 46, inside the ellipse's half width of 50, so the sides
        // have no visible edge. The half height of 34 is smaller than that and flattens the blush.
        QRadialGradient g(cheekAt(side), 46);
        // A strength of 1.2 gives an alpha of 0.9 at the centre. Strengths above about 1.33 would
        // push it past 1.
        g.setColorAt(0, withAlpha(colour, 0.75 * strength));
        g.setColorAt(0.6, withAlpha(colour, 0.45 * strength));
        g.setColorAt(1, withAlpha(colour, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(cheekAt(side), 50, 34);
    }
}

void eyeShadow(QPainter& p, const QColor& inner, const QColor& outer)
{
    for (Side side : {Side::Left, Side::Right}) {
        const QPointF e = eyeAt(side);
        QPainterPath lid = grownPath(body::eyeOpening(side), 20);
        QPainterPath above;
        above.addRect(QRectF(e.x() - 80, e.y() - 80, 160, 80));
        // What is left is a band above the eye: the opening grown by 20, only its part above the
        // eye's centre, less the opening grown by 2. The eye itself stays free of colour.
        lid = lid.intersected(above).subtracted(grownPath(body::eyeOpening(side), 2));
        // The gradient runs from 40 on the nose side of the eye to 50 on the outer side, so the
        // inner and outer colours are mirrored between the eyes.
        QLinearGradient g(e + QPointF(-outward(side) * 40, 0), e + QPointF(outward(side) * 50, 0));
        g.setColorAt(0, withAlpha(inner, 0.85));
        g.setColorAt(1, withAlpha(outer, 0.9));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(lid);
    }
}

void eyeliner(QPainter& p)
{
    for (Side side : {Side::Left, Side::Right}) {
        const QPointF corner = eyeAt(side) + QPointF(outward(side) * (EyeRadiusX + 2), -2);
        QPainterPath wing;
        wing.moveTo(corner + QPointF(-outward(side) * 14, -10));
        // Starts further inside the corner than the cat's flick does, and ends a little lower and
        // closer in.
        wing.quadTo(corner + QPointF(outward(side) * 12, -6), corner + QPointF(outward(side) * 24, -20));
        wing.quadTo(corner + QPointF(outward(side) * 10, 4), corner + QPointF(-outward(side) * 4, 4));
        paintShape(p, wing, toneOf(pal::Ink), 1);
    }
}

void freckles(QPainter& p)
{
    const QColor dot{0xb0, 0x6a, 0x48};
    p.setPen(Qt::NoPen);
    // Set once for the cheeks and the nose below, because drawEllipse uses whatever pen and brush
    // the painter holds.
    p.setBrush(withAlpha(dot, 0.8));
    for (Side side : {Side::Left, Side::Right}) {
        const QPointF c = cheekAt(side) + QPointF(-outward(side) * 20, -14);
        const QPointF spots[] = {{0, 0}, {18, 8}, {-16, 10}, {6, 22}, {-4, -14}, {24, -6}, {-22, -6}};
        // Mirroring x through the sign gives both cheeks the same seven spots facing each other.
        // With the three on the nose that makes seventeen.
        for (const QPointF d : spots)
            p.drawEllipse(c + QPointF(d.x() * outward(side), d.y()), 4.5, 4.5);
    }
    for (const QPointF d : {Nose + QPointF(-10, -20), Nose + QPointF(8, -26), Nose + QPointF(0, -10)})
        p.drawEllipse(d, 3.5, 3.5);
}

void glitter(QPainter& p, const QColor& colour)
{
    std::vector<QPointF> at;
    for (Side side : {Side::Left, Side::Right}) {
        const QPointF c = cheekAt(side);
        const double o = outward(side);
        for (const QPointF d : {QPointF(0, 0), QPointF(24, -14), QPointF(-20, 12), QPointF(30, 18), QPointF(-6, -26),
                                QPointF(44, -4)})
            at.push_back(c + QPointF(d.x() * o, d.y()));
    }
    // All twelve points go into one call. Six per cheek is a multiple of three, so the full-size
    // sparkles fall on the same two spots of each cheek; another number of points could break that
    // match.
    sparkles(p, at, 24, colour);
}

void hearts(QPainter& p, const QColor& colour)
{
    // Not mirrored on purpose of layout: one large heart on the left cheek, two smaller ones on
    // the right.
    paintShape(p, heartPath(cheekAt(Side::Left) + QPointF(-8, 4), 34), toneOf(colour), 2.5);
    paintShape(p, heartPath(cheekAt(Side::Right) + QPointF(14, -8), 22), toneOf(colour), 2);
    paintShape(p, heartPath(cheekAt(Side::Right) + QPointF(-8, 20), 16), toneOf(colour), 1.5);
}

void paintedLips(QPainter& p, const QColor& upper, const QColor& lower)
{
    drawLips(p, Mouth, 0, {upper, lower});
}

// An upper and a lower lip colour kept as a pair; in the constants below the lower one is the
// lighter.
struct LipTone {
    QColor upper;
    QColor lower;
};
const LipTone PinkLips{QColor(0xf0, 0x5a, 0x9a), QColor(0xff, 0x7a, 0xb0)};
const LipTone RedLips{QColor(0xd8, 0x22, 0x40), QColor(0xee, 0x3a, 0x56)};
const LipTone CoralLips{QColor(0xf4, 0x6a, 0x5a), QColor(0xff, 0x88, 0x70)};
const LipTone PurpleLips{QColor(0x9a, 0x48, 0xc8), QColor(0xb4, 0x66, 0xe0)};
const LipTone BerryLips{QColor(0xb8, 0x2a, 0x6a), QColor(0xd0, 0x46, 0x84)};
const LipTone FuchsiaLips{QColor(0xe8, 0x1e, 0x8c), QColor(0xff, 0x3e, 0xa6)};

// In the table below, each recipe that has lips calls this last, after blush, shadow and glitter.
void lips(QPainter& p, const LipTone& tone)
{
    paintedLips(p, tone.upper, tone.lower);
}

// Numbers 2, 4, 7, 8, 9, 10, 12, 13, 14, 15 and 16 paint the lips.
const Drawing Makeups[16] = {
    [](QPainter& p) { blush(p, pal::Blush, 1.2); },
    [](QPainter& p) { blush(p, pal::Pink, 0.9); lips(p, PinkLips); },
    freckles,
    [](QPainter& p) { eyeliner(p); lips(p, RedLips); },
    [](QPainter& p) { blush(p, pal::Peach, 0.6); glitter(p, pal::Sunny); },
    [](QPainter& p) { eyeShadow(p, pal::Sky, pal::Blue); },
    [](QPainter& p) { blush(p, pal::Peach, 1.0); lips(p, CoralLips); },
    [](QPainter& p) { eyeShadow(p, pal::Lavender, pal::Purple); lips(p, PurpleLips); },
    [](QPainter& p) { glitter(p, pal::White); blush(p, pal::Pink, 0.5); lips(p, PinkLips); },
    [](QPainter& p) { eyeShadow(p, pal::Sunny, pal::HotPink); glitter(p, pal::Sky); lips(p, PinkLips); },
    [](QPainter& p) { hearts(p, pal::HotPink); },
    [](QPainter& p) { hearts(p, pal::Red); lips(p, RedLips); },
    [](QPainter& p) { eyeShadow(p, pal::Lemon, pal::Gold); glitter(p, pal::Gold); lips(p, CoralLips); },
    [](QPainter& p) { freckles(p); blush(p, pal::Blush, 0.6); lips(p, BerryLips); },
    [](QPainter& p) { eyeShadow(p, pal::Mint, pal::Teal); eyeliner(p); lips(p, PinkLips); },
    [](QPainter& p) { eyeShadow(p, pal::Pink, pal::Purple); glitter(p, pal::White); lips(p, FuchsiaLips); },
};

} // namespace

void registerFacePictures(Registry& registry)
{
    const QString maskStem = CategoryPictureStem(icMask), makeupStem = CategoryPictureStem(icMakeup);
    // Catalogue numbers start at 1 and the table at 0. The mask count must not exceed the 16
    // entries, as there is no other bounds check here; the same holds for the make-ups below.
    for (int n = 1; n <= CategoryItemCount(icMask); ++n)
        registerItem(registry, ItemPictureName(maskStem, n, catalogue::SuffixBig),
                     ItemPictureName(maskStem, n, catalogue::SuffixSmall), Masks[n - 1], CardBacking::Face);
    for (int n = 1; n <= CategoryItemCount(icMakeup); ++n)
        registerItem(registry, ItemPictureName(makeupStem, n, catalogue::SuffixBig),
                     ItemPictureName(makeupStem, n, catalogue::SuffixSmall), Makeups[n - 1], CardBacking::Face);
}

} // namespace velmora::art
