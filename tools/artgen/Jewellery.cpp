/*
 * Draws earrings and necklaces as vector shapes and registers a big and a small picture for each
 * item. An earring design is a function of a painter and a lobe point and places its shapes by
 * offsets from that point, so one function serves both lobes and the small card. Necklaces work in
 * fixed doll-canvas coordinates instead, taking their positions from the curve that chainPath
 * returns. Table order matters: item number n uses entry n - 1 of its table, so moving an entry
 * changes which item gets that picture.
 */
#include "Body.h"
#include "Cards.h"
#include "Landmarks.h"
#include "Paint.h"
#include "Registry.h"
#include "game/ItemCatalogue.h"

#include <cmath>
#include <numbers>

// Twenty-four pairs of earrings hanging from both lobes, and sixteen necklaces around the neck base.
namespace velmora::art {

namespace {

using namespace doll;
namespace pal = palette;
constexpr double Pi = std::numbers::pi;
const QColor RoseGold{0xf0, 0xa8, 0x98};

// ---- earrings: each drawn hanging from `a`, the lobe ----

void hook(QPainter& p, QPointF a, double length, const QColor& metal)
{
    // The wider outline stroke goes down first and the metal covers its middle, leaving (4.5 -
    // 2.5) / 2 = 1 unit of outline on each side. Swapping the two lines would hide the metal.
    paintLine(p, smoothOpen({a, a + QPointF(2, length * 0.5), a + QPointF(0, length)}), toneOf(metal).outline, 4.5);
    paintLine(p, smoothOpen({a, a + QPointF(2, length * 0.5), a + QPointF(0, length)}), metal, 2.5);
}

void studPearl(QPainter& p, QPointF a) { paintGem(p, a + QPointF(0, 4), 12, pal::Pearl); }
void hoop(QPainter& p, QPointF a, double r, const QColor& metal)
{
    // The centre lies r below the lobe, so the top of the ring touches `a` at any size. With r =
    // 28 the ring reaches 56 below the lobe.
    QPainterPath ring = circlePath(a + QPointF(0, r), r);
    paintLine(p, ring, toneOf(metal).outline, 9);
    paintLine(p, ring, metal, 5.5);
    paintLine(p, smoothOpen({a + QPointF(-r * 0.5, r * 0.3), a + QPointF(-r * 0.75, r * 0.9)}), Qt::white, 2.5);
}
// `shape` must already be placed relative to `a`, since nothing is moved here. The hook is drawn
// first so the shape covers the wire where they overlap.
void charm(QPainter& p, QPointF a, const QPainterPath& shape, const Tone& tone, const QColor& metal)
{
    hook(p, a, 12, metal);
    paintShape(p, shape, tone, 2.5);
}
void heartDrop(QPainter& p, QPointF a, const QColor& c) { charm(p, a, heartPath(a + QPointF(0, 34), 40), toneOf(c), pal::Gold); }
void cherries(QPainter& p, QPointF a)
{
    const QColor stem = pal::Green;
    paintLine(p, smoothOpen({a, a + QPointF(-12, 30), a + QPointF(-16, 44)}), toneOf(stem).outline, 4);
    paintLine(p, smoothOpen({a, a + QPointF(10, 26), a + QPointF(14, 40)}), toneOf(stem).outline, 4);
    paintShape(p, ellipsePath(a + QPointF(8, 2), 10, 5), toneOf(stem), 2);
    // Painted after the stems to hide their ends: the left stem stops at y 44, while this cherry,
    // centred at 52 with radius 13, starts at 39.
    paintGem(p, a + QPointF(-16, 52), 13, pal::Red);
    paintGem(p, a + QPointF(14, 48), 13, pal::Red);
}
void starCharm(QPainter& p, QPointF a, const QColor& c) { charm(p, a, starPath(a + QPointF(0, 34), 24, 11), toneOf(c), pal::Gold); }
void teardrop(QPainter& p, QPointF a, const QColor& c)
{
    hook(p, a, 10, pal::Silver);
    // The drop begins at y 10, exactly where the hook of length 10 ends. Change both numbers
    // together or a gap opens.
    paintShape(p, dropPath(a + QPointF(0, 10), a + QPointF(0, 46), 15), toneOf(c), 2.5);
    paintSparkle(p, a + QPointF(-5, 40), 12, Qt::white);
}
void flowerStud(QPainter& p, QPointF a, const QColor& c)
{
    paintShape(p, flowerPath(a + QPointF(0, 6), 18, 5), toneOf(c), 2.5);
    paintShape(p, circlePath(a + QPointF(0, 6), 6), toneOf(pal::Sunny), 1.5);
}
void strawberry(QPainter& p, QPointF a)
{
    hook(p, a, 10, pal::Gold);
    QPainterPath berry = smoothClosed({a + QPointF(-16, 18), a + QPointF(16, 18), a + QPointF(12, 40), a + QPointF(0, 54),
                                       a + QPointF(-12, 40)});
    paintShape(p, berry, toneOf(pal::Red), 2.5);
    // The seeds set pen and brush directly on the caller's painter, so its state is saved here and
    // restored before the leaves are drawn.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Lemon);
    for (const QPointF d : {QPointF(-6, 28), QPointF(6, 30), QPointF(0, 40), QPointF(-8, 38), QPointF(8, 40)})
        p.drawEllipse(a + d, 1.8, 2.4);
    p.restore();
    paintShape(p, starPath(a + QPointF(0, 17), 12, 6, 5, 90), toneOf(pal::Green), 2);
}
void moonStar(QPainter& p, QPointF a)
{
    hook(p, a, 10, pal::Silver);
    // The cutting circle is shifted about 11.7 up and to the right, so it breaks through the rim
    // there and leaves a crescent whose thickest part, about 14.7, is at the lower left.
    QPainterPath moon = circlePath(a + QPointF(0, 34), 20).subtracted(circlePath(a + QPointF(10, 28), 17));
    paintShape(p, moon, toneOf(pal::Lavender), 2.5);
    paintShape(p, starPath(a + QPointF(8, 50), 8, 4), toneOf(pal::Sunny), 1.5);
}
void butterfly(QPainter& p, QPointF a, const QColor& c)
{
    hook(p, a, 10, pal::Silver);
    const QPointF b = a + QPointF(0, 32);
    // The wings are united into one path so the outline runs round the whole silhouette instead of
    // round each ellipse. The upper pair just touches at the middle; the lower pair leaves a gap
    // of 2, which the body, painted last, covers.
    QPainterPath wings = ellipsePath(b + QPointF(-12, -6), 12, 14).united(ellipsePath(b + QPointF(12, -6), 12, 14));
    wings = wings.united(ellipsePath(b + QPointF(-9, 12), 8, 9)).united(ellipsePath(b + QPointF(9, 12), 8, 9));
    paintShape(p, wings, toneOf(c), 2.5, Pattern::Dots, pal::White, 12);
    paintShape(p, ellipsePath(b, 3.5, 16), toneOf(pal::Ink), 1);
}
void rainbow(QPainter& p, QPointF a)
{
    hook(p, a, 10, pal::Gold);
    const QColor bands[] = {pal::Red, pal::Sunny, pal::Green, pal::Sky};
    const QPointF c = a + QPointF(0, 40);
    for (int i = 0; i < 4; ++i) {
        // Radii run 22, 17, 12, 7. The step of 5 equals the stroke width, so the bands touch
        // without gaps or overlap; change one and the other must follow.
        const double r = 22 - i * 5;
        QPainterPath arc;
        // Starts the path at the left end of the arc. Without it, arcTo would first draw a line
        // from the path's origin at (0, 0). The negative sweep then runs clockwise, over the top
        // to the right end.
        arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180);
        arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
        paintLine(p, arc, bands[i], 5);
    }
    paintShape(p, circlePath(c + QPointF(-20, 2), 7), toneOf(pal::White), 1.5);
    paintShape(p, circlePath(c + QPointF(20, 2), 7), toneOf(pal::White), 1.5);
}
void heartStud(QPainter& p, QPointF a, const QColor& c) { paintShape(p, heartPath(a + QPointF(0, 6), 26), toneOf(c), 2.5); }
void pearlDrop(QPainter& p, QPointF a)
{
    paintGem(p, a + QPointF(0, 3), 7, pal::Pearl);
    paintLine(p, smoothOpen({a + QPointF(0, 10), a + QPointF(0, 36)}), pal::Gold, 2.5);
    paintGem(p, a + QPointF(0, 48), 13, pal::Pearl);
}
void iceCream(QPainter& p, QPointF a)
{
    hook(p, a, 8, pal::Silver);
    QPainterPath cone;
    cone.moveTo(a + QPointF(-12, 30));
    cone.lineTo(a + QPointF(12, 30));
    cone.lineTo(a + QPointF(0, 62));
    cone.closeSubpath();
    paintShape(p, cone, toneOf(pal::HairHoney), 2);
    // Drawn after the cone so that the scoop, which reaches down to y 37, covers the cone's
    // straight top edge at y 30.
    paintShape(p, circlePath(a + QPointF(0, 24), 13), toneOf(pal::Pink), 2);
    paintShape(p, circlePath(a + QPointF(0, 12), 4), toneOf(pal::Red), 1.5);
}
void squareGem(QPainter& p, QPointF a, const QColor& c)
{
    QPainterPath g;
    // The square is centred 6 below the lobe (-5 + 11), the same offset the flower and heart studs
    // use.
    g.addRoundedRect(QRectF(a.x() - 11, a.y() - 5, 22, 22), 5, 5);
    paintShape(p, g, toneOf(c), 2.5);
    paintSparkle(p, a + QPointF(-3, 2), 10, Qt::white);
}
void bow(QPainter& p, QPointF a, const QColor& c)
{
    const QPointF b = a + QPointF(0, 10);
    QPainterPath loops = smoothClosed({b, b + QPointF(-18, -12), b + QPointF(-22, 8)}).united(
        smoothClosed({b, b + QPointF(18, -12), b + QPointF(22, 8)}));
    QPainterPath tails = smoothClosed({b, b + QPointF(-12, 26), b + QPointF(-4, 28)}).united(
        smoothClosed({b, b + QPointF(12, 26), b + QPointF(4, 28)}));
    // Tails, loops and knot all meet at `b`, so they are painted back to front and the knot hides
    // the joint.
    paintShape(p, tails, toneOf(c), 2);
    paintShape(p, loops, toneOf(c), 2.5);
    paintShape(p, circlePath(b, 5), toneOf(c), 2);
}
void lollipop(QPainter& p, QPointF a)
{
    hook(p, a, 8, pal::Silver);
    // The stick starts at y 30, inside the disc painted next, so only the part below the disc's
    // edge at y 46 shows.
    paintLine(p, smoothOpen({a + QPointF(0, 30), a + QPointF(0, 62)}), pal::White, 4);
    const QPointF c = a + QPointF(0, 28);
    paintShape(p, circlePath(c, 18), toneOf(pal::HotPink), 2.5);
    QPainterPath swirl;
    swirl.moveTo(c);
    // Two full turns in 28 straight steps, with the radius growing in proportion to the angle:
    // step 14 ends the first turn at 7.5 and step 28 the second at 15, which stays 3 inside the
    // disc's edge.
    for (int i = 1; i <= 28; ++i) {
        const double t = i / 28.0 * 4 * Pi;
        swirl.lineTo(c + QPointF(std::cos(t), std::sin(t)) * (t / (4 * Pi) * 15));
    }
    paintLine(p, swirl, pal::White, 3);
}
void clover(QPainter& p, QPointF a)
{
    hook(p, a, 8, pal::Gold);
    QPainterPath leaves;
    const QPointF c = a + QPointF(0, 30);
    for (int i = 0; i < 4; ++i) {
        // Puts the leaves on the diagonals at 45, 135, 225 and 315 degrees. Each heart is moved
        // around the centre but not turned.
        const double t = i * Pi / 2 + Pi / 4;
        leaves = leaves.united(heartPath(c + QPointF(std::cos(t), std::sin(t)) * 10, 20));
    }
    paintShape(p, leaves, toneOf(pal::Green), 2.5);
}
void chandelier(QPainter& p, QPointF a)
{
    paintGem(p, a + QPointF(0, 4), 7, pal::Gold);
    QPainterPath fan;
    fan.moveTo(a + QPointF(0, 10));
    fan.lineTo(a + QPointF(-22, 36));
    fan.quadTo(a + QPointF(0, 46), a + QPointF(22, 36));
    fan.closeSubpath();
    paintShape(p, fan, toneOf(pal::Gold), 2.5);
    // Three strands at x -18, 0 and 18. The middle one is 10 longer in both the line and the gem
    // position, so its gem stays attached: the line ends at 64 and the gem of radius 7 starts at
    // 63.
    for (int i = -1; i <= 1; ++i) {
        paintLine(p, smoothOpen({a + QPointF(i * 18, 40), a + QPointF(i * 18, 54 + (i == 0 ? 10 : 0))}), pal::Gold, 2.5);
        paintGem(p, a + QPointF(i * 18, 60 + (i == 0 ? 10 : 0)), 7, i == 0 ? pal::HotPink : pal::Sky);
    }
}
void musicNote(QPainter& p, QPointF a, const QColor& c)
{
    hook(p, a, 8, pal::Silver);
    const Tone t = toneOf(c);
    paintShape(p, ellipsePath(a + QPointF(-6, 52), 11, 8), t, 2);
    QPainterPath stem;
    // The stem's foot at y 52 is level with the centre of the note head, and its left part
    // overlaps the head's right edge at x 5, so the two read as one shape.
    stem.addRect(QRectF(a.x() + 2, a.y() + 16, 5, 36));
    paintShape(p, stem, t, 1.5);
    QPainterPath flag = smoothClosed({a + QPointF(4, 16), a + QPointF(20, 26), a + QPointF(16, 38), a + QPointF(6, 26)});
    paintShape(p, flag, t, 2);
}
void heartHoop(QPainter& p, QPointF a)
{
    hoop(p, a, 20, RoseGold);
    paintShape(p, heartPath(a + QPointF(0, 44), 20), toneOf(pal::HotPink), 2);
}
void cloudDrop(QPainter& p, QPointF a)
{
    hook(p, a, 8, pal::Silver);
    QPainterPath cloud = circlePath(a + QPointF(-8, 24), 10).united(circlePath(a + QPointF(6, 20), 12)).united(
        circlePath(a + QPointF(14, 28), 8)).united(ellipsePath(a + QPointF(2, 30), 16, 7));
    paintShape(p, cloud, toneOf(pal::White), 2.5);
    paintShape(p, dropPath(a + QPointF(-4, 40), a + QPointF(-4, 54), 5), toneOf(pal::Sky), 1.5);
    paintShape(p, dropPath(a + QPointF(8, 42), a + QPointF(8, 60), 5), toneOf(pal::Sky), 1.5);
}
void crown(QPainter& p, QPointF a)
{
    hook(p, a, 10, pal::Gold);
    QPainterPath c;
    // `b` is the middle of the crown's base, so the outline is written upwards with negative y.
    // The middle point, at -30, ends 16 below the lobe.
    const QPointF b = a + QPointF(0, 46);
    c.moveTo(b + QPointF(-18, 0));
    c.lineTo(b + QPointF(-20, -24));
    c.lineTo(b + QPointF(-8, -12));
    c.lineTo(b + QPointF(0, -30));
    c.lineTo(b + QPointF(8, -12));
    c.lineTo(b + QPointF(20, -24));
    c.lineTo(b + QPointF(18, 0));
    c.closeSubpath();
    paintShape(p, c, toneOf(pal::Gold), 2.5);
    paintShape(p, circlePath(b + QPointF(0, -7), 4), toneOf(pal::Red), 1.5);
}

using EarringDesign = void (*)(QPainter&, QPointF);

// Neighbours differ in shape and colour.
const EarringDesign Earrings[24] = {
    studPearl,
    [](QPainter& p, QPointF a) { hoop(p, a, 28, pal::Gold); },
    [](QPainter& p, QPointF a) { heartDrop(p, a, pal::Pink); },
    cherries,
    [](QPainter& p, QPointF a) { starCharm(p, a, pal::Sunny); },
    [](QPainter& p, QPointF a) { teardrop(p, a, pal::Blue); },
    [](QPainter& p, QPointF a) { flowerStud(p, a, pal::HotPink); },
    [](QPainter& p, QPointF a) { hoop(p, a, 42, pal::Silver); },
    strawberry,
    moonStar,
    [](QPainter& p, QPointF a) { butterfly(p, a, pal::Purple); },
    rainbow,
    [](QPainter& p, QPointF a) { heartStud(p, a, pal::Red); },
    pearlDrop,
    iceCream,
    [](QPainter& p, QPointF a) { squareGem(p, a, pal::Mint); },
    [](QPainter& p, QPointF a) { bow(p, a, pal::Pink); },
    lollipop,
    clover,
    chandelier,
    [](QPainter& p, QPointF a) { musicNote(p, a, pal::Purple); },
    heartHoop,
    cloudDrop,
    crown,
};

// The design is repeated, not mirrored, so a lopsided one such as the moon faces the same way on
// both sides.
void drawEarrings(QPainter& p, EarringDesign design)
{
    design(p, LeftLobe);
    design(p, RightLobe);
}

// The card shows one earring of the pair large on each half.
QImage earringCard(EarringDesign design)
{
    // Measured at the same lobe that the card draws with below; using another anchor there would
    // push the earring off centre.
    const QRectF one = drawingBounds([design](QPainter& p) { design(p, LeftLobe); });
    return customCard([&](QPainter& p, const QRectF& content) {
        const double half = content.width() / 2;
        // Takes the tightest of three limits: the half's width less a margin of 10, 62% of the
        // content height, and a cap of 3.4 that keeps tiny studs from being blown up. With 200 x
        // 200 content and a 56 x 60 earring these are 1.61, 2.07 and 3.4, so 1.61 wins.
        const double scale = std::min({(half - 10) / one.width(), content.height() * 0.62 / one.height(), 3.4});
        for (int i = 0; i < 2; ++i) {
            p.save();
            // The centres fall at half and one and a half halves: 50 and 150 for content 200 wide.
            const QPointF centre(content.left() + half * (i + 0.5), content.center().y() - 8);
            p.translate(centre);
            p.scale(scale, scale);
            // Painter transforms act on the drawing in reverse order of these calls: the earring's
            // centre moves to the origin, is scaled there, then moves to its place on the card. In
            // another order the canvas offset would be scaled too.
            p.translate(-one.center());
            design(p, LeftLobe);
            p.restore();
        }
    });
}

// ---- necklaces ----

enum class Drape { Choker, Short, Long };

// Returns an open curve in canvas coordinates, running from the viewer's left to right and laid
// out evenly about AxisX. Beads, flowers and pendants take their positions from it, so changing a
// drape moves everything hung on it.
QPainterPath chainPath(Drape drape)
{
    const double x = AxisX;
    switch (drape) {
    case Drape::Choker: {
        QPainterPath path;
        path.moveTo(x - NeckHalfWidth - 2, 712);
        // The control point at 742 is not on the curve: the middle dips only to (712 + 2 * 742 +
        // 712) / 4 = 727.
        path.quadTo(x, 742, x + NeckHalfWidth + 2, 712);
        return path;
    }
    case Drape::Short: return smoothOpen({{x - 50, 748}, {x - 56, 780}, {x - 30, 812}, {x, 820}, {x + 30, 812}, {x + 56, 780}, {x + 50, 748}});
    case Drape::Long: return smoothOpen({{x - 52, 748}, {x - 70, 800}, {x - 50, 866}, {x, 890}, {x + 50, 866}, {x + 70, 800}, {x + 52, 748}});
    }
    // Reached only for a value outside the enum, since each enumerator returns above.
    return {};
}

// Half the path's length is its lowest point only because the drapes are symmetrical and hang
// deepest on the axis. A lopsided drape would put pendants off centre. For the choker this gives
// (463, 727).
QPointF lowest(Drape drape)
{
    return chainPath(drape).pointAtPercent(0.5);
}

void chain(QPainter& p, Drape drape, const QColor& metal)
{
    paintLine(p, chainPath(drape), toneOf(metal).outline, 6);
    paintLine(p, chainPath(drape), metal, 3.5);
}

// `count` is the number of gaps, so count + 1 beads are drawn, one on each end: 16 gives 17. It
// must be above zero and `colours` must not be empty, as both are used as divisors. Colours repeat
// in order along the path.
void beads(QPainter& p, Drape drape, double r, const std::vector<QColor>& colours, int count)
{
    const QPainterPath path = chainPath(drape);
    for (int i = 0; i <= count; ++i)
        paintGem(p, path.pointAtPercent(static_cast<double>(i) / count), r, colours[static_cast<std::size_t>(i) % colours.size()]);
}

// `shape` must be given in canvas coordinates, normally built from below() with the same drape, or
// it will not meet the chain.
void pendant(QPainter& p, Drape drape, const QPainterPath& shape, const Tone& tone, const QColor& metal)
{
    chain(p, drape, metal);
    paintShape(p, shape, tone, 3);
}

// Positive `dy` moves down the canvas, away from the neck; x stays on the body's axis.
QPointF below(Drape drape, double dy)
{
    return lowest(drape) + QPointF(0, dy);
}

void band(QPainter& p, const QColor& colour, double width)
{
    // Turns the choker line into a filled outline so that paintShape can shade and edge it like
    // any other shape. Flat caps end the band exactly at the path's ends instead of sticking out
    // past the neck.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    paintShape(p, stroker.createStroke(chainPath(Drape::Choker)), toneOf(colour), 3);
}

const Drawing Necklaces[16] = {
    [](QPainter& p) { beads(p, Drape::Short, 9, {pal::Pearl}, 16); },
    [](QPainter& p) { pendant(p, Drape::Short, heartPath(below(Drape::Short, 22), 40), toneOf(pal::HotPink), pal::Gold); },
    [](QPainter& p) {
        band(p, pal::Purple, 20);
        // The gem spans y 728 to 754 and the band's lower edge at the middle is 737, so the gem
        // overlaps the band and hangs below it.
        paintGem(p, below(Drape::Choker, 14), 13, pal::Sky);
    },
    [](QPainter& p) {
        const QPainterPath path = chainPath(Drape::Short);
        paintLine(p, path, pal::Green, 5);
        // Nine flowers, including one on each end. Dividing by 8.0 keeps the fraction; an integer
        // division would put the first eight at the start.
        for (int i = 0; i <= 8; ++i) {
            const QPointF c = path.pointAtPercent(i / 8.0);
            paintShape(p, flowerPath(c, 14, 5), toneOf(pal::White), 2);
            paintShape(p, circlePath(c, 5), toneOf(pal::Sunny), 1.5);
        }
    },
    [](QPainter& p) {
        chain(p, Drape::Long, pal::Gold);
        // The locket is 30 high from its centre and sits 28 below the chain's lowest point, so its
        // top overlaps the chain by 2.
        const QPointF c = below(Drape::Long, 28);
        paintShape(p, ellipsePath(c, 24, 30), toneOf(pal::Gold), 3);
        paintShape(p, heartPath(c, 22), toneOf(mix(pal::Gold, pal::Coral, 0.3)), 2);
    },
    [](QPainter& p) { beads(p, Drape::Short, 10, {pal::Red, QColor(0xff, 0x9a, 0x3c), pal::Sunny, pal::Green, pal::Sky, pal::Purple}, 14); },
    [](QPainter& p) { pendant(p, Drape::Long, starPath(below(Drape::Long, 26), 30, 14), toneOf(pal::Sunny), pal::Silver); },
    [](QPainter& p) {
        band(p, pal::Pink, 18);
        const QPointF c = below(Drape::Choker, 6);
        QPainterPath loops = smoothClosed({c, c + QPointF(-26, -16), c + QPointF(-30, 12)}).united(
            smoothClosed({c, c + QPointF(26, -16), c + QPointF(30, 12)}));
        paintShape(p, loops, toneOf(pal::HotPink), 3);
        paintShape(p, circlePath(c, 8), toneOf(pal::HotPink), 2.5);
    },
    [](QPainter& p) {
        chain(p, Drape::Long, pal::Silver);
        paintShape(p, dropPath(below(Drape::Long, 2), below(Drape::Long, 38), 17), toneOf(pal::Sky), 3);
        paintSparkle(p, below(Drape::Long, 30), 18, Qt::white);
    },
    [](QPainter& p) {
        const QPainterPath path = chainPath(Drape::Short);
        paintLine(p, path, QColor(0xc8, 0x9a, 0x6a), 4);
        // Leaves out both ends of the cord, giving seven shells: four peach at odd positions and
        // three pink between them.
        for (int i = 1; i < 8; ++i) {
            const QPointF c = path.pointAtPercent(i / 8.0);
            QPainterPath shell;
            shell.moveTo(c + QPointF(0, -6));
            shell.quadTo(c + QPointF(16, 0), c + QPointF(8, 14));
            shell.lineTo(c + QPointF(-8, 14));
            shell.quadTo(c + QPointF(-16, 0), c + QPointF(0, -6));
            paintShape(p, shell, toneOf(i % 2 ? pal::Peach : pal::Pink), 2);
        }
    },
    [](QPainter& p) { beads(p, Drape::Short, 13, {pal::Pink, pal::Mint, pal::Lemon, pal::Lavender, pal::Sky}, 10); },
    [](QPainter& p) {
        chain(p, Drape::Short, pal::Gold);
        const QPointF b = below(Drape::Short, 20);
        QPainterPath wings = ellipsePath(b + QPointF(-15, -6), 15, 17).united(ellipsePath(b + QPointF(15, -6), 15, 17));
        wings = wings.united(ellipsePath(b + QPointF(-11, 14), 10, 11)).united(ellipsePath(b + QPointF(11, 14), 10, 11));
        paintShape(p, wings, toneOf(pal::Sky), 3, Pattern::Dots, pal::White, 14);
        paintShape(p, ellipsePath(b, 4, 20), toneOf(pal::Ink), 1);
    },
    [](QPainter& p) {
        chain(p, Drape::Long, pal::Silver);
        const QPointF c = below(Drape::Long, 26);
        // Built like the moon earring: the cut is shifted up and to the right, which leaves the
        // crescent thickest at the lower left.
        paintShape(p, circlePath(c, 26).subtracted(circlePath(c + QPointF(12, -8), 22)), toneOf(pal::Lemon), 3);
        paintShape(p, starPath(c + QPointF(14, 14), 9, 4), toneOf(pal::Sunny), 2);
    },
    [](QPainter& p) {
        chain(p, Drape::Short, pal::Gold);
        const QPointF c = below(Drape::Short, 4);
        paintLine(p, smoothOpen({c, c + QPointF(-12, 24)}), pal::Green, 4);
        paintLine(p, smoothOpen({c, c + QPointF(12, 20)}), pal::Green, 4);
        // Each cherry reaches 14 above its centre, so it covers the lower end of its stem.
        paintGem(p, c + QPointF(-14, 34), 14, pal::Red);
        paintGem(p, c + QPointF(14, 30), 14, pal::Red);
    },
    [](QPainter& p) {
        beads(p, Drape::Choker, 7, {pal::Pearl}, 10);
        beads(p, Drape::Short, 8, {pal::Pearl}, 16);
        paintShape(p, heartPath(below(Drape::Short, 16), 28), toneOf(pal::Pink), 2.5);
    },
    [](QPainter& p) {
        const QPainterPath path = chainPath(Drape::Long);
        const QColor colours[] = {pal::HotPink, pal::Sunny, pal::Coral, pal::Lavender, pal::White};
        // Eleven flowers share five colours, so the first, sixth and eleventh are all hot pink and
        // both ends match.
        for (int i = 0; i <= 10; ++i) {
            const QPointF c = path.pointAtPercent(i / 10.0);
            paintShape(p, flowerPath(c, 22, 5), toneOf(colours[i % 5]), 2.5);
            paintShape(p, circlePath(c, 6), toneOf(pal::Sunny), 1.5);
        }
    },
};

} // namespace

void registerJewelleryPictures(Registry& registry)
{
    const QString earringStem = CategoryPictureStem(icEarrings), necklaceStem = CategoryPictureStem(icNecklace);
    // Item numbers start at 1 and table indexes at 0. The catalogue's count must not exceed the 24
    // earrings or, below, the 16 necklaces, or the lookup would read past the table.
    for (int n = 1; n <= CategoryItemCount(icEarrings); ++n) {
        const EarringDesign design = Earrings[n - 1];
        // Both pictures are stored as functions to be run later, so `design` is captured by value;
        // a reference would outlive this loop step.
        registry[ItemPictureName(earringStem, n, catalogue::SuffixBig)] = {
            [design] { return dollCanvasPicture([design](QPainter& p) { drawEarrings(p, design); }); }};
        registry[ItemPictureName(earringStem, n, catalogue::SuffixSmall)] = {[design] { return earringCard(design); }};
    }
    // Necklaces need no separate card function here: one drawing is handed over together with both
    // picture names.
    for (int n = 1; n <= CategoryItemCount(icNecklace); ++n)
        registerItem(registry, ItemPictureName(necklaceStem, n, catalogue::SuffixBig),
                     ItemPictureName(necklaceStem, n, catalogue::SuffixSmall), Necklaces[n - 1]);
}

} // namespace velmora::art
