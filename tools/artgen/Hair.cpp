/*
 * Paints the doll's hair from a table of styles and registers a full-colour big picture, a small
 * one and a grey big one for each style. A row of the table is data only: the path builders turn
 * its length, texture and fringe into outlines, and the paint functions fill those outlines with
 * tones taken from a HairInk, which decides between natural colour and grey. The inner
 * drawHairstyle fixes the order, back hair first and ornaments last, because later parts cover the
 * edges of earlier ones. Coordinates are doll canvas units with y growing downwards, mostly given
 * relative to the head's axis and top.
 */
#include "Body.h"
#include "Cards.h"
#include "Doll.h"
#include "Landmarks.h"
#include "Paint.h"
#include "Registry.h"
#include "game/ItemCatalogue.h"

#include <cmath>
#include <vector>

// Forty hairstyles. Each is a back part (the hair behind the head, hidden wherever the head, body or clothes stand
// in front of it) and a front part (the cap over the crown with its fringe, locks that fall in front, and
// ornaments). Styles differ first in silhouette (length, texture, fringe, buns, tails, braids), then in colour.
namespace velmora::art {

namespace {

using namespace doll;
constexpr double HairOutline = 4;

// How far down the hair reaches, turned into a y coordinate by lengthBottom. Afro is a shape as
// well as a length: backSide gives it its own outline, and volumeOf ignores the texture for it.
enum class Length { Crop, Chin, Shoulder, Chest, Waist, Afro };
// Wavy shifts points sideways in backSide and in the long form of sideLock; Curly instead runs
// finished outlines through scalloped.
enum class Texture { Straight, Wavy, Curly };
// Selects the hairline that aboveHairline cuts the cap to. Side also moves the point the cap's
// strands flow from, in drawHairstyle.
enum class Fringe { Straight, Side, Centre, Curtain, Back, Curly };
// Gathered hair added to the basic cut. One extra may be split between paintBackExtras and
// paintFrontExtras: a high pony's tail hangs behind the head while its tie is painted in front.
enum class Extra { None, TopBun, TwoBuns, HighPony, SidePony, Pigtails, LowPigtails, Braids, SideBraid, Puffs, HalfUp };
// Decoration in ornamentColour. Ties has no drawing of its own in paintOrnament, since
// paintFrontExtras places ties according to the extra.
enum class Ornament { None, Ties, Bow, Headband, Flower, StarClips, Tiara, FlowerCrown };

// One row of the Styles table. Fields are filled by position there, so reordering them means
// reordering all the rows.
struct HairStyle {
    Length length;
    Texture texture;
    Fringe fringe;
    Extra extra;
    // Adds a lock in front of each ear, shaped by sideLock and painted under the cap.
    bool sideLocks;
    QColor colour;
    Ornament ornament;
    // Left as an invalid QColor in rows without an ornament; paintTie has a fallback for that, the
    // other ornament painters do not.
    QColor ornamentColour;
};

namespace pal = palette;

// Neighbours on a page differ in silhouette and in colour. Hairstyle 22 is the princess updo with its tiara.
const HairStyle Styles[40] = {
    {Length::Crop, Texture::Straight, Fringe::Side, Extra::None, false, pal::HairAuburn, Ornament::None, {}},
    {Length::Waist, Texture::Straight, Fringe::Straight, Extra::None, true, pal::HairBlack, Ornament::None, {}},
    {Length::Chin, Texture::Straight, Fringe::Curtain, Extra::TwoBuns, false, pal::HairPink, Ornament::Ties, pal::Lavender},
    {Length::Chin, Texture::Straight, Fringe::Straight, Extra::None, true, pal::HairBlond, Ornament::None, {}},
    {Length::Afro, Texture::Curly, Fringe::Curly, Extra::None, false, pal::HairDarkBrown, Ornament::None, {}},
    {Length::Crop, Texture::Straight, Fringe::Back, Extra::HighPony, false, pal::HairChestnut, Ornament::Bow, pal::Red},
    {Length::Crop, Texture::Straight, Fringe::Straight, Extra::Pigtails, false, pal::HairPlatinum, Ornament::Ties, pal::HotPink},
    {Length::Chest, Texture::Wavy, Fringe::Side, Extra::None, true, pal::HairTeal, Ornament::None, {}},

    {Length::Crop, Texture::Straight, Fringe::Centre, Extra::Braids, false, pal::HairHoney, Ornament::Bow, pal::Sky},
    {Length::Crop, Texture::Straight, Fringe::Side, Extra::TopBun, false, pal::HairBlack, Ornament::Ties, pal::Coral},
    {Length::Shoulder, Texture::Curly, Fringe::Curly, Extra::None, false, pal::HairAuburn, Ornament::None, {}},
    {Length::Crop, Texture::Straight, Fringe::Side, Extra::SidePony, false, pal::HairPurple, Ornament::Ties, pal::Sunny},
    {Length::Chin, Texture::Straight, Fringe::Curtain, Extra::LowPigtails, false, pal::HairDarkBrown, Ornament::Ties, pal::Sunny},
    {Length::Shoulder, Texture::Straight, Fringe::Back, Extra::None, true, pal::HairBlond, Ornament::Headband, pal::Pink},
    {Length::Waist, Texture::Wavy, Fringe::Side, Extra::None, true, pal::HairChestnut, Ornament::Flower, pal::Pink},
    {Length::Crop, Texture::Curly, Fringe::Back, Extra::Puffs, false, pal::HairBlack, Ornament::Ties, pal::Mint},

    {Length::Chin, Texture::Straight, Fringe::Side, Extra::None, true, pal::HairPink, Ornament::StarClips, pal::Sunny},
    {Length::Chest, Texture::Straight, Fringe::Centre, Extra::HalfUp, true, pal::HairPlatinum, Ornament::Ties, pal::Sky},
    {Length::Crop, Texture::Straight, Fringe::Side, Extra::SideBraid, false, pal::HairAuburn, Ornament::Ties, pal::Mint},
    {Length::Waist, Texture::Curly, Fringe::Centre, Extra::None, false, pal::HairDarkBrown, Ornament::None, {}},
    {Length::Crop, Texture::Straight, Fringe::Straight, Extra::None, false, pal::HairTeal, Ornament::StarClips, pal::Pink},
    {Length::Crop, Texture::Wavy, Fringe::Curtain, Extra::TopBun, true, pal::HairBlond, Ornament::Tiara, pal::Gold},
    {Length::Crop, Texture::Curly, Fringe::Curly, Extra::Pigtails, false, pal::HairChestnut, Ornament::Ties, pal::Pink},
    {Length::Shoulder, Texture::Wavy, Fringe::Straight, Extra::None, true, pal::HairBlack, Ornament::Bow, pal::Pink},

    {Length::Crop, Texture::Curly, Fringe::Back, Extra::HighPony, false, pal::HairPink, Ornament::Ties, pal::Purple},
    {Length::Waist, Texture::Straight, Fringe::Centre, Extra::None, true, pal::HairPlatinum, Ornament::None, {}},
    {Length::Crop, Texture::Straight, Fringe::Straight, Extra::TwoBuns, false, pal::HairPurple, Ornament::Ties, pal::Pink},
    {Length::Afro, Texture::Curly, Fringe::Back, Extra::None, false, pal::HairHoney, Ornament::Headband, pal::Coral},
    {Length::Chin, Texture::Curly, Fringe::Curly, Extra::None, false, pal::HairAuburn, Ornament::None, {}},
    {Length::Crop, Texture::Straight, Fringe::Straight, Extra::Braids, false, pal::HairBlack, Ornament::Ties, pal::Red},
    {Length::Crop, Texture::Straight, Fringe::Back, Extra::TopBun, false, pal::HairTeal, Ornament::Bow, pal::Sunny},
    {Length::Chest, Texture::Wavy, Fringe::Curtain, Extra::None, true, pal::HairBlond, Ornament::None, {}},

    {Length::Crop, Texture::Curly, Fringe::Side, Extra::SidePony, false, pal::HairDarkBrown, Ornament::Bow, pal::Coral},
    {Length::Chin, Texture::Straight, Fringe::Straight, Extra::LowPigtails, false, pal::HairPink, Ornament::Ties, pal::Sky},
    {Length::Crop, Texture::Straight, Fringe::Side, Extra::None, false, pal::HairPlatinum, Ornament::Flower, pal::Lavender},
    {Length::Chest, Texture::Curly, Fringe::Centre, Extra::None, false, pal::HairPurple, Ornament::FlowerCrown, pal::Sunny},
    {Length::Crop, Texture::Curly, Fringe::Curly, Extra::Puffs, false, pal::HairChestnut, Ornament::Bow, pal::Pink},
    {Length::Waist, Texture::Wavy, Fringe::Straight, Extra::HalfUp, true, pal::HairAuburn, Ornament::Bow, pal::Mint},
    {Length::Crop, Texture::Straight, Fringe::Straight, Extra::SideBraid, false, pal::HairBlond, Ornament::Ties, pal::HotPink},
    {Length::Shoulder, Texture::Straight, Fringe::Side, Extra::None, true, pal::HairTeal, Ornament::StarClips, pal::Sunny},
};

// Colours of one drawing: natural, or every colour turned to grey for the recolourable picture.
struct HairInk {
    // Set for the recolourable picture. Colours should reach the painter through hairTone or `of`,
    // otherwise a natural colour would show up in the grey drawing.
    bool grey = false;
    QColor hair;

    // In grey mode the style's own colour is ignored, so black and blond hair come out in the same
    // grey with the same fixed outline. In natural mode the outline is the hair colour mixed
    // halfway with ink.
    Tone hairTone() const
    {
        Tone tone = toneOf(grey ? palette::HairGrey : hair);
        tone.outline = grey ? QColor(0x5a, 0x5a, 0x5a) : mix(hair, palette::Ink, 0.5);
        return tone;
    }
    // Tone for anything that is not hair. Each colour is greyed separately here, unlike the single
    // grey shared by all hair.
    Tone of(const QColor& colour) const { return toneOf(grey ? greyOf(colour) : colour); }
};

// Canvas y of the lower edge of the hair, so a larger value means longer hair. An afro ends at
// 640, between a crop and a chin-length cut.
double lengthBottom(Length length)
{
    switch (length) {
    case Length::Crop: return 545;
    case Length::Chin: return 668;
    case Length::Shoulder: return 805;
    case Length::Chest: return 905;
    case Length::Waist: return 1010;
    case Length::Afro: return 640;
    }
    // Reached only by a value outside the enum, which is treated as a crop.
    return 545;
}

// How far the back hair stands out from the head. backSide adds it to the head radius and also
// raises the crown by 85 % of it, so an afro's 120 lifts the top by 102.
double volumeOf(const HairStyle& s)
{
    if (s.length == Length::Afro)
        return 120;
    return s.texture == Texture::Curly ? 40 : (s.texture == Texture::Wavy ? 28 : 20);
}

// Bumps along an outline, for curls.
QPainterPath scalloped(const QPainterPath& outline, double spacing, double radius)
{
    // The bumps are added to the outline's own area. Winding fill makes overlapping circles count
    // as filled instead of cutting holes in each other, and simplified() then merges everything
    // into one contour for the outline pen.
    QPainterPath bumps = outline;
    bumps.setFillRule(Qt::WindingFill);
    const double length = outline.length();
    // At least eight bumps, however short the outline. A length of 1000 with spacing 40 gives 25.
    const int count = std::max(8, static_cast<int>(length / spacing));
    for (int i = 0; i < count; ++i) {
        // The fraction stops short of 1, so a closed outline does not get a second bump where it
        // starts and ends.
        const QPointF point = outline.pointAtPercent(static_cast<double>(i) / count);
        bumps.addEllipse(point, radius, radius);
    }
    return bumps.simplified();
}

// The right half of the hair behind the head, from the crown down; mirrored for the left.
std::vector<QPointF> backSide(const HairStyle& s)
{
    // The points run from the crown on the axis, down the right side, to the bottom on the axis.
    // backMass relies on the first and last lying on the axis, so keep them there when changing
    // the shape.
    const double v = volumeOf(s), r = HeadRadius + v, top = HeadTop - v * 0.85;
    const double bottom = lengthBottom(s.length);
    const double x = AxisX;
    if (s.length == Length::Afro)
        return {{x, top - 10}, {x + r * 0.62, top + 30}, {x + r * 0.95, top + 140}, {x + r, 430},
                {x + r * 0.9, 560}, {x + r * 0.55, bottom}, {x, bottom + 10}};
    std::vector<QPointF> side{{x, top}, {x + r * 0.62, top + 18}, {x + r * 0.93, top + 85}, {x + r, 400},
                              {x + r + 2, 480}};
    // Change in width between the widest part of the head and the ends: a crop draws in by 30,
    // longer hair spreads slightly.
    const double flare = s.length == Length::Crop ? -30 : (s.length == Length::Chin ? 6 : 22);
    // A crop ends at 545, too close to the last fixed point at 480 for side points in between.
    if (s.length != Length::Crop) {
        // Roughly one side point per 70 units, and at least one because the count is a divisor
        // below. Chin length gives (668 - 500) / 70 = 2.4, so two points, at y 554 and 628.
        const double steps = std::max(1.0, std::floor((bottom - 500) / 70));
        for (int i = 1; i <= steps; ++i) {
            const double y = 480 + (bottom - 40 - 480) * i / steps;
            // Odd points go out by 12 and even ones in by 6, which makes the wavy edge ripple.
            const double wave = s.texture == Texture::Wavy ? ((i % 2) ? 12 : -6) : 0;
            side.emplace_back(x + r + flare * i / steps + wave, y);
        }
    }
    // Tucks the lower corner in by 26 so the ends round off. At waist length this is 22 - 26, four
    // units inside the head-plus-volume radius.
    side.emplace_back(x + r + flare - 26, bottom);
    side.emplace_back(x + 70, bottom + 8);
    side.emplace_back(x, bottom + 10);
    return side;
}

// Closes the right half from backSide with its mirror image into one symmetrical outline, and adds
// curls last so that they follow the complete edge.
QPainterPath backMass(const HairStyle& s)
{
    std::vector<QPointF> right = backSide(s);
    std::vector<QPointF> points = right;
    // Walks back up from the bottom, skipping the first and last points because they lie on the
    // axis and would be doubled. Chin length has ten points on the right, so eight are mirrored
    // and the outline has eighteen.
    for (auto it = right.rbegin() + 1; it + 1 != right.rend(); ++it)
        points.push_back(mirror(*it));
    QPainterPath mass = smoothClosed(points);
    // The spacing is less than twice the radius in both cases (46 against 30, 40 against 24), so
    // neighbouring curls run into each other.
    if (s.texture == Texture::Curly)
        mass = scalloped(mass, s.length == Length::Afro ? 46 : 40, s.length == Length::Afro ? 30 : 24);
    return mass;
}

// Strand tips along a fringe edge from `a` to `b`, pointing down.
void tips(QPainterPath& path, QPointF a, QPointF b, int count, double depth)
{
    // The path must already stand at `a`, because the first curve starts from the current
    // position. Each curve's control point is lifted by `depth`, so the edge arches up between
    // strands and comes to a point at each end. With depth 22 a level edge rises by 11, half the
    // control point's lift.
    for (int i = 1; i <= count; ++i) {
        const QPointF end = a + (b - a) * (static_cast<double>(i) / count);
        const QPointF mid = a + (b - a) * ((i - 0.5) / count) - QPointF(0, depth);
        path.quadTo(mid, end);
    }
}

// Everything above the hairline: the region the cap may cover.
QPainterPath aboveHairline(Fringe fringe)
{
    const double x = AxisX;
    QPainterPath path;
    // Half-width of the region, meant to reach past the cap on both sides so that only the
    // hairline shapes it. Every case starts at x - far and ends at x + far.
    const double far = 440;
    switch (fringe) {
    case Fringe::Straight:
        path.moveTo(x - far, 482);
        path.lineTo(x - 168, 482);
        path.quadTo(x - 150, 420, x - 140, 404);
        tips(path, {x - 140, 404}, {x + 140, 404}, 9, 22);
        path.quadTo(x + 150, 420, x + 168, 482);
        path.lineTo(x + far, 482);
        break;
    case Fringe::Side:
        path.moveTo(x - far, 480);
        path.lineTo(x - 168, 480);
        path.quadTo(x - 152, 448, x - 140, 440);
        // The fringe sweeps upwards from left to right, from y 440 to 350. Its high end lies near
        // the parting that drawHairstyle uses for this fringe.
        tips(path, {x - 140, 440}, {x + 70, 350}, 7, 16);
        path.quadTo(x + 130, 340, x + 150, 380);
        path.quadTo(x + 162, 420, x + 168, 480);
        path.lineTo(x + far, 480);
        break;
    case Fringe::Centre:
        path.moveTo(x - far, 500);
        path.lineTo(x - 168, 500);
        path.cubicTo(x - 150, 420, x - 110, 330, x, 296);
        path.cubicTo(x + 110, 330, x + 150, 420, x + 168, 500);
        path.lineTo(x + far, 500);
        break;
    case Fringe::Curtain:
        path.moveTo(x - far, 492);
        path.lineTo(x - 168, 492);
        path.cubicTo(x - 160, 430, x - 120, 350, x - 40, 352);
        path.quadTo(x - 10, 350, x, 326);
        path.quadTo(x + 10, 350, x + 40, 352);
        path.cubicTo(x + 120, 350, x + 160, 430, x + 168, 492);
        path.lineTo(x + far, 492);
        break;
    case Fringe::Back:
        path.moveTo(x - far, 470);
        path.lineTo(x - 166, 470);
        path.cubicTo(x - 160, 380, x - 110, 300, x, 292);
        path.cubicTo(x + 110, 300, x + 160, 380, x + 166, 470);
        path.lineTo(x + far, 470);
        break;
    case Fringe::Curly:
        path.moveTo(x - far, 480);
        path.lineTo(x - 168, 480);
        path.quadTo(x - 156, 420, x - 140, 392);
        // Seven curls, each 40 wide, span x - 140 to x + 140 and hang below the line. The first
        // and last sit 4 lower to lead into the sides.
        for (int i = 0; i < 7; ++i) {
            const double x0 = x - 140 + i * 40, y0 = 392 + (i == 0 || i == 6 ? 4 : 0);
            path.cubicTo(x0 + 2, y0 + 26, x0 + 38, y0 + 26, x0 + 40, y0);
        }
        path.quadTo(x + 156, 420, x + 168, 480);
        path.lineTo(x + far, 480);
        break;
    }
    // Closes the region over the top of the canvas. This works for all fringes because each one
    // leaves the path at x + far.
    path.lineTo(x + far, 0);
    path.lineTo(x - far, 0);
    path.closeSubpath();
    return path;
}

// The front cap is the head outline grown by the hair's thickness and cut off at the hairline.
// Curls are added before the cut, so the bumps round the lower edge of the head cannot end up over
// the face.
QPainterPath capPath(const HairStyle& s)
{
    const double thickness = s.texture == Texture::Curly ? 30 : 18;
    QPainterPath outer = grownPath(body::headPath(), thickness);
    if (s.texture == Texture::Curly)
        outer = scalloped(outer, 40, 16);
    QPainterPath cap = outer.intersected(aboveHairline(s.fringe));
    return cap;
}

// A lock falling in front of the ear, down to the hair's length; the right one is the mirror image.
QPainterPath sideLock(const HairStyle& s)
{
    // Locks stop at 900 at the latest, so chest length (905) and waist length (1010) get the same
    // lock.
    const double x = AxisX, end = std::min(lengthBottom(s.length), 900.0);
    const double wave = s.texture == Texture::Wavy ? 10 : 0;
    // Crop, chin and afro lengths take the short form. The long form has fixed points at y 720 and
    // others up to 40 above the end, so it needs an end well below 720: shoulder length, 805, puts
    // them at 765 and 775. Waves exist only in the long form.
    if (end < 700)
        return smoothClosed({{x - 150, 420}, {x - 176, 470}, {x - 180, 560}, {x - 168, end - 20}, {x - 150, end},
                             {x - 138, 600}, {x - 138, 470}});
    return smoothClosed({{x - 150, 420}, {x - 178, 480}, {x - 184 - wave, 600}, {x - 196 + wave, 720},
                         {x - 210, end - 30}, {x - 190, end}, {x - 168, end - 40}, {x - 160 + wave, 720},
                         {x - 146, 600}, {x - 140, 470}});
}

// A braid: overlapping lobes down a path.
QPainterPath braid(QPointF from, QPointF to, double width)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // One lobe per 0.8 widths, and never fewer than three. A braid 320 long and 60 wide gives 320
    // / 48 = 6.67, so six.
    const int lobes = std::max(3, static_cast<int>(length / (width * 0.8)));
    for (int i = 0; i < lobes; ++i) {
        const QPointF c = from + d * ((i + 0.5) / lobes);
        // Lobes get smaller towards the end, the last of six being about 79 % of full size. The
        // 4-unit shift to alternate sides gives the plaited zigzag.
        const double shrink = 1.0 - 0.25 * i / lobes;
        path.addEllipse(c + QPointF((i % 2 ? 4 : -4), 0), width * 0.55 * shrink, width * 0.5 * shrink);
    }
    return path.simplified();
}

// A tail of hair from a tie point swinging out and down.
QPainterPath tail(QPointF tie, QPointF swing, QPointF tip, double width, Texture texture)
{
    const QPointF d = tip - tie;
    // Unit vector across the line from tie to tip, used to set the width on both sides. The tie
    // and the tip must differ, since their distance is the divisor.
    const QPointF n = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y());
    // Narrow at the tie (0.6 of the width), fullest at the swing point (1.1) and drawn to a single
    // point at the tip.
    QPainterPath path = smoothClosed({tie - n * width * 0.3, swing - n * width * 0.55, tip, swing + n * width * 0.55,
                                      tie + n * width * 0.3});
    if (texture == Texture::Curly)
        path = scalloped(path, 34, 18);
    return path;
}

// Lines fanning out from `from` to evenly spaced points below the area, bending outwards more the
// further they are from the middle. They are not cut to the area, so paintHair clips them. A count
// of zero gives an empty path, which is what braids ask for.
QPainterPath strandLines(const QPainterPath& area, QPointF from, int count)
{
    QPainterPath lines;
    const QRectF box = area.boundingRect();
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        const QPointF end(box.left() + box.width() * t, box.bottom() + 30);
        const QPointF mid = from + (end - from) * 0.5 + QPointF((t - 0.5) * box.width() * 0.35, 0);
        // Only the stretch from 18 % to 82 % is drawn, which keeps the lines from meeting in a
        // dark knot at the source.
        lines.moveTo(from + (end - from) * 0.18);
        lines.quadTo(mid, from + (end - from) * 0.82);
    }
    return lines;
}

// Shared painter for all hair masses: flat base, shading, strand lines, outline. `flowFrom` is
// where the strands seem to grow from, so it should lie at the root or parting of the mass.
void paintHair(QPainter& p, const QPainterPath& path, const HairInk& ink, QPointF flowFrom, int strands)
{
    const Tone tone = ink.hairTone();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(tone.base);
    p.drawPath(path);
    paintShading(p, path, tone, 0.9);
    // Intersecting keeps any clip the caller has set, where replacing it could let hair spill
    // outside.
    p.setClipPath(path, Qt::IntersectClip);
    paintLine(p, strandLines(path, flowFrom, strands), withAlpha(tone.dark, 0.9), 3.5);
    p.restore();
    // Drawn after restore() so the clip is gone; otherwise the part of the line outside the path
    // would be cut off.
    paintOutline(p, path, tone.outline, HairOutline);
}

// The shine across the crown.
void paintShine(QPainter& p, const QPainterPath& cap, const HairInk& ink)
{
    p.save();
    p.setClipPath(cap, Qt::IntersectClip);
    QPainterPath arc;
    const QRectF ring(AxisX - HeadRadius + 28, HeadTop + 8, 2 * (HeadRadius - 28), 2 * (HeadRadius - 28));
    // Qt measures arc angles anticlockwise from three o'clock, so this runs from 160 degrees on
    // the upper left to 90 at the top. The clip to the cap keeps the broad stroke off the
    // forehead.
    arc.arcMoveTo(ring, 160);
    arc.arcTo(ring, 160, -70);
    paintLine(p, arc, withAlpha(ink.hairTone().light, 0.8), 18);
    p.restore();
}

void paintTie(QPainter& p, QPointF at, const HairInk& ink, const QColor& colour)
{
    // The fallback to pink keeps a tie visible for a style that has an extra but no ornament
    // colour.
    const Tone tone = ink.of(colour.isValid() ? colour : palette::Pink);
    paintShape(p, ellipsePath(at, 16, 12), tone, 3);
}

void paintBow(QPainter& p, QPointF at, double size, const HairInk& ink, const QColor& colour)
{
    // The art:: prefix selects the general bow painter, which takes a Tone; this overload only
    // sends the colour through the ink first.
    art::paintBow(p, at, size, ink.of(colour));
}

void paintFlower(QPainter& p, QPointF at, double radius, const HairInk& ink, const QColor& colour)
{
    paintShape(p, flowerPath(at, radius, 5), ink.of(colour), 3);
    paintShape(p, circlePath(at, radius * 0.3), ink.of(palette::Sunny), 2);
}

void paintOrnament(QPainter& p, const HairStyle& s, const HairInk& ink)
{
    const double x = AxisX;
    switch (s.ornament) {
    case Ornament::None:
    case Ornament::Ties: break;
    case Ornament::Bow:
        // For these four extras paintFrontExtras ties the bow to the gathered hair, so none is
        // added at the side of the head. Braids are not in the list: they get a bow at each end
        // and this one too.
        if (s.extra != Extra::HighPony && s.extra != Extra::Puffs && s.extra != Extra::SidePony
            && s.extra != Extra::TopBun)
            paintBow(p, {x + 120, 300}, 56, ink, s.ornamentColour);
        break;
    case Ornament::Headband: {
        QPainterPath band;
        const QRectF ring(x - HeadRadius - 6, HeadTop + 10, 2 * (HeadRadius + 6), 2 * (HeadRadius + 6) * 1.02);
        // From 190 degrees over the top to -10, so both ends finish slightly below the middle of
        // the ring. The arc is then stroked into a filled shape, which lets paintShape shade and
        // outline the band.
        band.arcMoveTo(ring, 190);
        band.arcTo(ring, 190, -200);
        QPainterPathStroker stroker;
        stroker.setWidth(26);
        stroker.setCapStyle(Qt::RoundCap);
        paintShape(p, stroker.createStroke(band), ink.of(s.ornamentColour), 3);
        break;
    }
    case Ornament::Flower:
        paintFlower(p, {x - 118, 330}, 38, ink, s.ornamentColour);
        paintFlower(p, {x - 78, 300}, 24, ink, palette::White);
        break;
    case Ornament::StarClips:
        paintShape(p, starPath({x + 96, 350}, 26, 12), ink.of(s.ornamentColour), 3);
        paintShape(p, starPath({x + 136, 388}, 20, 9, 5, -70), ink.of(s.ornamentColour), 3);
        break;
    case Ornament::Tiara: {
        QPainterPath tiara;
        tiara.moveTo(x - 110, 312);
        tiara.quadTo(x, 286, x + 110, 312);
        tiara.lineTo(x + 96, 282);
        tiara.lineTo(x + 62, 296);
        tiara.lineTo(x + 32, 250);
        tiara.lineTo(x, 226);
        tiara.lineTo(x - 32, 250);
        tiara.lineTo(x - 62, 296);
        tiara.lineTo(x - 96, 282);
        tiara.closeSubpath();
        paintShape(p, tiara, ink.of(palette::Gold), 3);
        paintShape(p, heartPath({x, 262}, 28), ink.of(palette::HotPink), 2.5);
        paintShape(p, circlePath({x - 62, 292}, 8), ink.of(palette::Sky), 2);
        paintShape(p, circlePath({x + 62, 292}, 8), ink.of(palette::Sky), 2);
        // The sparkle takes a plain colour and bypasses the ink, and it is left out of the grey
        // picture.
        if (!ink.grey)
            paintSparkle(p, {x + 40, 236}, 26, Qt::white);
        break;
    }
    case Ornament::FlowerCrown: {
        const QColor colours[] = {palette::Pink, s.ornamentColour, palette::White, palette::Lavender};
        const QRectF ring(x - HeadRadius - 10, HeadTop - 4, 2 * (HeadRadius + 10), 2 * (HeadRadius + 10));
        for (int i = 0; i < 7; ++i) {
            QPainterPath probe;
            // The path is never drawn; arcMoveTo is used only to find a point on the ring. The
            // seven flowers sit at 165, 140 and so on down to 15 degrees, evenly about the top,
            // alternating in size.
            probe.arcMoveTo(ring, 165 - i * 25);
            paintFlower(p, probe.currentPosition(), i % 2 ? 22 : 28, ink, colours[i % 4]);
        }
        break;
    }
    }
}

// Parts of the extras that hang behind the head.
void paintBackExtras(QPainter& p, const HairStyle& s, const HairInk& ink)
{
    const double x = AxisX;
    const QPointF crown(x, HeadTop);
    switch (s.extra) {
    case Extra::TopBun: {
        // The bun is larger under a tiara so that it still shows above it. Its centre is 0.55 of
        // the radius above the head top, so its lower part overlaps the head.
        const double r = s.ornament == Ornament::Tiara ? 80 : 62;
        QPainterPath bun = circlePath({x, HeadTop - r * 0.55}, r);
        if (s.texture == Texture::Curly)
            bun = scalloped(bun, 34, 14);
        paintHair(p, bun, ink, {x - r, HeadTop - r * 1.4}, 4);
        break;
    }
    case Extra::TwoBuns:
        for (double side : {-1.0, 1.0})
            paintHair(p, circlePath({x + side * 122, HeadTop + 6}, 72), ink, {x + side * 80, HeadTop - 60}, 5);
        break;
    case Extra::HighPony:
        paintHair(p, tail({x + 40, HeadTop + 10}, {x + 250, 400}, {x + 232, 780}, 130, s.texture), ink, crown, 5);
        break;
    case Extra::Pigtails:
        for (double side : {-1.0, 1.0}) {
            // The tail is built on the right and mirrored for the left, while the strand origin
            // simply changes sign. Both must describe the same side or the strands would flow from
            // the wrong place.
            QPainterPath t = tail({x + 130, 330}, {x + 270, 430}, {x + 250, 690}, 120, s.texture);
            if (side < 0)
                t = mirroredPath(t);
            paintHair(p, t, ink, {x + side * 140, 320}, 4);
        }
        break;
    case Extra::Puffs:
        for (double side : {-1.0, 1.0})
            paintHair(p, scalloped(circlePath({x + side * 150, HeadTop + 10}, 88), 38, 20), ink,
                      {x + side * 150, HeadTop - 80}, 5);
        break;
    case Extra::HalfUp:
        paintHair(p, circlePath({x, HeadTop - 16}, 38), ink, {x, HeadTop - 60}, 3);
        break;
    default: break;
    }
}

// Parts of the extras that fall in front.
void paintFrontExtras(QPainter& p, const HairStyle& s, const HairInk& ink)
{
    const double x = AxisX;
    switch (s.extra) {
    case Extra::SidePony: {
        const QPainterPath t = tail({x + 150, 470}, {x + 220, 600}, {x + 196, 900}, 110, s.texture);
        paintHair(p, t, ink, {x + 150, 440}, 4);
        paintTie(p, {x + 156, 486}, ink, s.ornamentColour);
        // The bow is painted over the tie and hides its middle; braids and the high pony do the
        // same, while puffs take either a bow or a tie.
        if (s.ornament == Ornament::Bow)
            paintBow(p, {x + 160, 478}, 46, ink, s.ornamentColour);
        break;
    }
    case Extra::LowPigtails:
        for (double side : {-1.0, 1.0}) {
            QPainterPath t = tail({x + 166, 590}, {x + 214, 700}, {x + 206, 860}, 96, s.texture);
            if (side < 0)
                t = mirroredPath(t);
            paintHair(p, t, ink, {x + side * 166, 570}, 3);
            paintTie(p, {x + side * 170, 604}, ink, s.ornamentColour);
        }
        break;
    case Extra::Braids:
        for (double side : {-1.0, 1.0}) {
            QPainterPath b = braid({x + 170, 580}, {x + 182, 900}, 60);
            if (side < 0)
                b = mirroredPath(b);
            paintHair(p, b, ink, {x + side * 176, 560}, 0);
            paintTie(p, {x + side * 182, 904}, ink, s.ornamentColour);
            if (s.ornament == Ornament::Bow)
                paintBow(p, {x + side * 182, 904}, 40, ink, s.ornamentColour);
        }
        break;
    case Extra::SideBraid: {
        const QPainterPath b = braid({x + 168, 520}, {x + 196, 930}, 70);
        paintHair(p, b, ink, {x + 176, 500}, 0);
        paintTie(p, {x + 196, 936}, ink, s.ornamentColour);
        break;
    }
    case Extra::Pigtails:
        for (double side : {-1.0, 1.0})
            paintTie(p, {x + side * 140, 330}, ink, s.ornamentColour);
        break;
    case Extra::HighPony:
        paintTie(p, {x + 60, HeadTop + 4}, ink, s.ornamentColour);
        if (s.ornament == Ornament::Bow)
            paintBow(p, {x + 64, HeadTop - 2}, 56, ink, s.ornamentColour);
        break;
    case Extra::TwoBuns:
        for (double side : {-1.0, 1.0})
            paintTie(p, {x + side * 86, HeadTop + 58}, ink, s.ornamentColour);
        break;
    case Extra::TopBun:
        if (s.ornament == Ornament::Bow)
            paintBow(p, {x, HeadTop - 10}, 54, ink, s.ornamentColour);
        break;
    case Extra::Puffs:
        for (double side : {-1.0, 1.0}) {
            if (s.ornament == Ornament::Bow)
                paintBow(p, {x + side * 96, HeadTop + 56}, 40, ink, s.ornamentColour);
            else
                paintTie(p, {x + side * 96, HeadTop + 56}, ink, s.ornamentColour);
        }
        break;
    default: break;
    }
}

// Draws one style over what the painter already holds, back to front. Both public uses come
// through here, and `grey` affects only the ink, so the grey picture keeps the shapes of the
// coloured one.
void drawHairstyle(QPainter& p, const HairStyle& s, bool grey)
{
    const HairInk ink{grey, s.colour};
    const QPointF crown(AxisX, HeadTop - 10);
    // The back hair needs a layer of its own: the erasing step below would otherwise remove the
    // doll already painted on `p`.
    withLayer(p, [&](QPainter& back) {
        paintBackExtras(back, s, ink);
        // Cropped hair that is gathered up shows nothing behind the head, so its back mass is left
        // out. A straight crop with a high pony has none; a plain crop, a half-up style or a curly
        // crop with puffs keeps it.
        const bool hasBack = !(s.length == Length::Crop && s.extra != Extra::None && s.extra != Extra::HalfUp
                               && s.texture != Texture::Curly);
        if (hasBack)
            paintHair(back, backMass(s), ink, crown, s.length == Length::Crop ? 6 : 10);
        // DestinationOut removes what is already in the layer wherever the new shape is opaque;
        // the black itself never shows. It must come after the extras and the mass so that both
        // are cut.
        back.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        back.setPen(Qt::NoPen);
        back.setBrush(Qt::black);
        back.drawPath(body::behindHairCover());
    });
    // Locks come before the cap, which then covers their upper ends.
    if (s.sideLocks) {
        const QPainterPath lock = sideLock(s);
        paintHair(p, lock, ink, {AxisX - 150, 420}, 3);
        paintHair(p, mirroredPath(lock), ink, {AxisX + 150, 420}, 3);
    }
    const QPainterPath cap = capPath(s);
    // A side fringe has its strands flow from a parting right of the middle, the others from just
    // above the crown.
    const QPointF part = s.fringe == Fringe::Side ? QPointF(AxisX + 90, HeadTop + 10) : crown;
    paintHair(p, cap, ink, part, 9);
    paintShine(p, cap, ink);
    paintFrontExtras(p, s, ink);
    paintOrnament(p, s, ink);
}

} // namespace

// Draws a style in its natural colours by its one-based catalogue number, so 22 reads Styles[21].
// A number outside the catalogue draws nothing. The catalogue count must not exceed the forty rows
// of the table.
void drawHairstyle(QPainter& p, int number)
{
    if (number >= 1 && number <= CategoryItemCount(icHairstyle))
        drawHairstyle(p, Styles[number - 1], false);
}

void registerHairPictures(Registry& registry)
{
    const QString stem = CategoryPictureStem(icHairstyle);
    for (int n = 1; n <= CategoryItemCount(icHairstyle); ++n) {
        // The drawing functions stored below keep a reference to this row and run later. That
        // holds because Styles has static storage; a local copy of the row would be gone by then.
        const HairStyle& style = Styles[n - 1];
        registerItem(registry, ItemPictureName(stem, n, catalogue::SuffixBig),
                     ItemPictureName(stem, n, catalogue::SuffixSmall),
                     [&style](QPainter& p) { drawHairstyle(p, style, false); }, CardBacking::Head);
        // The grey picture is the hair alone on the doll's canvas, drawn by the same code as the
        // coloured one so that the two line up.
        registry[ItemPictureName(stem, n, catalogue::SuffixBigBlack)] = {
            [&style] { return dollCanvasPicture([&style](QPainter& p) { drawHairstyle(p, style, true); }); }};
    }
}

} // namespace velmora::art
