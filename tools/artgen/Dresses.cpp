/*
 * Builds garments as vector paths fitted to the doll's body shapes and paints them on the doll
 * canvas. A row of the style table picks the parts, path functions turn each choice into an
 * outline, and the style overload of drawDress paints the outlines from the bottom layer up:
 * second garment, skirt, trousers, bodice with sleeves, trims. Later layers hide the joins of
 * earlier ones, so the order of the paint calls matters as much as the shapes. The snowsuit and
 * the princess gown have drawing functions of their own. Drawing by number and registering
 * pictures both read the same table.
 */
#include "Body.h"
#include "Cards.h"
#include "Doll.h"
#include "Landmarks.h"
#include "Paint.h"
#include "Registry.h"
#include "game/AssetNames.h"
#include "game/ItemCatalogue.h"

#include <cmath>
#include <vector>

// Twenty-four dresses, cut x colour x pattern, built from the same parts: a bodice fitted to the torso, sleeves
// along the arms, a skirt or trousers, and trims. Dress 24 is a snowsuit that covers hair, ears, neck and mouth;
// "dress_025_big" is the princess gown that goes with hairstyle 22.
namespace velmora::art {

namespace {

using namespace doll;
using body::Side;
// Outline width of the large garment pieces; small trims pass 2.5 or 3 instead.
constexpr double DressOutline = 4;

enum class Neck { Round, Square, Vee, Strapless, Halter, High, Wrap };
enum class Sleeve { None, Cap, Puff, Short, Long, Kimono };
enum class Skirt { None, ALine, Full, BallGown, Tutu, Mini, Straight, Tiered, Midi, Pleated, Wrap };
enum class Legs { None, Long, Shorts };
// Bib differs from the other values: paintTrim draws nothing for it, and drawDress takes it as the
// sign for overalls, which changes the layers underneath as well.
enum class Trim { None, Sash, Belt, Buttons, PeterPan, Sailor, Bib, Bow, Obi, Lace };

// One row of the dress table. The rows are filled by position, so a field added or moved here must
// be added or moved in each row and in the gown's style too.
struct DressStyle {
    Neck neck;
    Sleeve sleeve;
    Skirt skirt;
    Legs legs;
    Trim trim;
    QColor colour;
    Pattern pattern;
    QColor ink;     // pattern colour
    QColor accent;  // trims
    // A default QColor is invalid, and that is how a row says it has no second garment. With the
    // Sailor trim this is the colour of the collar instead, and no shirt is drawn.
    QColor second;  // a second garment: the shirt under overalls, the blouse under a pinafore
};

namespace pal = palette;
const QColor Denim{0x5a, 0x8c, 0xd8};
const QColor White = pal::White;

// Row n - 1 holds dress n, so the order of the rows decides which picture a number gets. The empty
// last row only keeps the table at full length; both users of the table test for the costume
// number before they read a row.
const DressStyle Dresses[24] = {
    {Neck::Round, Sleeve::Cap, Skirt::ALine, Legs::None, Trim::Sash, pal::Sky, Pattern::Dots, White, pal::Pink, {}},
    {Neck::Strapless, Sleeve::Puff, Skirt::Full, Legs::None, Trim::Sash, pal::Pink, Pattern::Hearts, White, pal::HotPink, {}},
    {Neck::Square, Sleeve::Short, Skirt::None, Legs::Long, Trim::Bib, Denim, Pattern::Plain, White, pal::Sunny, pal::Lemon},
    {Neck::Strapless, Sleeve::Puff, Skirt::BallGown, Legs::None, Trim::Lace, pal::Lavender, Pattern::Stars, White, pal::Purple, {}},
    {Neck::Strapless, Sleeve::None, Skirt::Midi, Legs::None, Trim::Bow, pal::Sunny, Pattern::Flowers, White, pal::Coral, {}},
    {Neck::High, Sleeve::Short, Skirt::Pleated, Legs::None, Trim::Sailor, pal::Navy, Pattern::Plain, White, pal::Red, White},
    {Neck::Square, Sleeve::None, Skirt::Tutu, Legs::None, Trim::Lace, pal::Pink, Pattern::Stars, pal::Sunny, pal::HotPink, {}},
    {Neck::Wrap, Sleeve::Kimono, Skirt::Wrap, Legs::None, Trim::Obi, pal::Coral, Pattern::Flowers, pal::Cream, pal::Sunny, {}},
    {Neck::Vee, Sleeve::Short, Skirt::None, Legs::Long, Trim::Belt, pal::Mint, Pattern::Plain, White, pal::Coral, {}},
    {Neck::Round, Sleeve::Puff, Skirt::Tiered, Legs::None, Trim::None, pal::Peach, Pattern::Dots, White, pal::Coral, {}},
    {Neck::High, Sleeve::Cap, Skirt::Straight, Legs::None, Trim::PeterPan, pal::Red, Pattern::Dots, White, White, {}},
    {Neck::Round, Sleeve::Long, Skirt::Mini, Legs::None, Trim::Belt, pal::Purple, Pattern::Stars, pal::Sunny, pal::Sunny, {}},
    {Neck::Square, Sleeve::Puff, Skirt::ALine, Legs::None, Trim::Buttons, pal::Green, Pattern::Checks, White, pal::Sunny, White},
    {Neck::Strapless, Sleeve::Cap, Skirt::BallGown, Legs::None, Trim::Sash, pal::Sky, Pattern::Flowers, White, pal::Blue, {}},
    {Neck::Halter, Sleeve::None, Skirt::Midi, Legs::None, Trim::None, pal::Coral, Pattern::Stripes, pal::Cream, pal::Sunny, {}},
    {Neck::Square, Sleeve::Short, Skirt::None, Legs::Shorts, Trim::Bib, pal::Lavender, Pattern::Plain, White, pal::Pink, pal::Pink},
    {Neck::Round, Sleeve::Long, Skirt::ALine, Legs::None, Trim::Buttons, pal::Mint, Pattern::Hearts, pal::Pink, pal::Pink, {}},
    {Neck::Strapless, Sleeve::None, Skirt::Tutu, Legs::None, Trim::Sash, pal::Lavender, Pattern::Dots, White, pal::Sky, {}},
    {Neck::Wrap, Sleeve::Kimono, Skirt::Wrap, Legs::None, Trim::Obi, pal::Sky, Pattern::Stars, White, pal::Pink, {}},
    {Neck::Round, Sleeve::Cap, Skirt::None, Legs::Shorts, Trim::Belt, pal::Sunny, Pattern::Flowers, White, pal::Mint, {}},
    {Neck::Vee, Sleeve::Puff, Skirt::Full, Legs::None, Trim::Bow, pal::HotPink, Pattern::Plain, White, pal::Lavender, {}},
    {Neck::Round, Sleeve::Short, Skirt::Tiered, Legs::None, Trim::Lace, pal::Lemon, Pattern::Checks, pal::Coral, pal::Coral, {}},
    {Neck::High, Sleeve::Short, Skirt::Pleated, Legs::None, Trim::Sailor, White, Pattern::Plain, White, pal::Red, pal::Red},
    {},  // the snowsuit is drawn by itself
};

// Landmarks and hand-placed points are written for the left side only, the one with the smaller x.
// The right side comes from mirroring them about the doll's axis, so both sides stay equal when a
// number changes.
QPointF sided(Side side, QPointF p)
{
    return side == Side::Left ? p : mirror(p);
}

// Everything below the neckline.
QPainterPath belowNeckline(Neck neck)
{
    // Each case draws only the top edge, from far left to the right end of the neckline, and
    // leaves the path open for the shared lines after the switch. The reach of 420 to either side
    // is meant to be wider than the torso, so that intersecting with this area cuts the cloth at
    // the neckline and not at the sides.
    const double x = AxisX, far = 420;
    QPainterPath path;
    switch (neck) {
    case Neck::Round:
        path.moveTo(x - far, 762);
        path.lineTo(x - 66, 766);
        // The control point pulls the curve but is not on it: with ends at 766 and control at 826
        // the lowest point of the neckline is y = 796, halfway between.
        path.quadTo(x, 826, x + 66, 766);
        break;
    case Neck::Square:
        path.moveTo(x - far, 762);
        path.lineTo(x - 74, 768);
        path.lineTo(x - 74, 816);
        path.quadTo(x, 824, x + 74, 816);
        path.lineTo(x + 74, 768);
        break;
    case Neck::Vee:
        path.moveTo(x - far, 762);
        path.lineTo(x - 62, 766);
        path.quadTo(x - 20, 820, x, 858);
        path.quadTo(x + 20, 820, x + 62, 766);
        break;
    case Neck::Strapless:
        path.moveTo(x - far, 850);
        path.lineTo(x - 132, 850);
        path.cubicTo(x - 110, 826, x - 40, 820, x, 846);
        path.cubicTo(x + 40, 820, x + 110, 826, x + 132, 850);
        path.lineTo(x + far, 850);
        break;
    case Neck::Halter:
        path.moveTo(x - far, 860);
        path.lineTo(x - 126, 860);
        path.lineTo(x - 52, 758);
        path.quadTo(x, 800, x + 52, 758);
        path.lineTo(x + 126, 860);
        path.lineTo(x + far, 860);
        break;
    case Neck::High:
        path.moveTo(x - far, 760);
        path.lineTo(x - 56, 760);
        path.quadTo(x, 790, x + 56, 760);
        break;
    // The one neckline that is not symmetric: the left edge runs past the axis down to x + 30
    // before it meets the short right edge, which makes one front lie over the other.
    case Neck::Wrap:
        path.moveTo(x - far, 760);
        path.lineTo(x - 56, 762);
        path.lineTo(x + 30, 880);
        path.lineTo(x + 56, 762);
        break;
    }
    // Closes the area around the bottom of the canvas. Strapless and Halter have already reached
    // the right border lower down, at 850 and 860; for them this line goes up the border and the
    // next comes back down it, which encloses no extra area.
    path.lineTo(x + far, 762);
    path.lineTo(x + far, CanvasHeight);
    path.lineTo(x - far, CanvasHeight);
    path.closeSubpath();
    return path;
}

// Takes the four edges, not a width and a height, because the callers cut cloth at known canvas
// heights.
QPainterPath rectPath(double left, double top, double right, double bottom)
{
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

QPainterPath bodicePath(Neck neck, double bottom)
{
    // The torso is grown by 6 so the cloth reaches past the skin at the sides. Callers pass WaistY
    // + 8 as the bottom while skirts start at WaistY - 8, and those 16 units of overlap leave no
    // gap at the waist.
    const QPainterPath torso = grownPath(body::torsoPath(), 6);
    return torso.intersected(belowNeckline(neck)).intersected(rectPath(0, 0, CanvasWidth, bottom));
}

QPainterPath sleevePath(Sleeve sleeve, Side side)
{
    const QPointF s = sided(side, LeftShoulder), e = sided(side, LeftElbow), w = sided(side, LeftWrist);
    // Sign that points away from the body, so one set of offsets serves both arms.
    const double out = side == Side::Left ? -1 : 1;
    switch (sleeve) {
    case Sleeve::None: return {};
    // Sleeve lengths are fractions of the way from shoulder to elbow: 0.28 for a cap, 0.5 for a
    // short sleeve. They follow the arm if the landmarks move.
    case Sleeve::Cap: return limbPath(s + QPointF(out * 2, -8), s + (e - s) * 0.28, 74, 64);
    case Sleeve::Puff: {
        QPainterPath puff = ellipsePath(s + (e - s) * 0.14 + QPointF(out * 4, -6), 50, 46);
        return puff.united(limbPath(s, s + (e - s) * 0.3, 60, 56));
    }
    case Sleeve::Short: return limbPath(s + QPointF(out * 2, -6), s + (e - s) * 0.5, 70, 58);
    case Sleeve::Long:
        // Two limbs joined at the elbow so that the sleeve bends with the arm. The lower one stops
        // 8 percent of the forearm before the wrist, which leaves the hand free.
        return limbPath(s + QPointF(out * 2, -6), e, 68, 54).united(limbPath(e, w - (w - e) * 0.08, 54, 46));
    case Sleeve::Kimono:
        // A hanging sleeve does not follow the arm, so its outline is placed by hand: over the
        // shoulder, down the outer edge, along the hem near y = 1020 and back up to the armpit.
        // Shoulder offsets are mirrored through the sign, canvas points through sided().
        return smoothClosed({s + QPointF(-out * 16, -22), s + QPointF(out * 30, -4), sided(side, {AxisX - 262, 990}),
                             sided(side, {AxisX - 256, 1022}), sided(side, {AxisX - 176, 1018}),
                             sided(side, {AxisX - 150, 930}), s + QPointF(-out * 18, 60)});
    }
    return {};
}

// The right half of a skirt outline from the waist down; the skirt is this and its mirror image.
QPainterPath skirtPath(Skirt skirt)
{
    // The waist edge sits 8 above the waistline and 8 wider than the waist on each side, so the
    // bodice painted later overlaps it. The outline made below holds both sides of the skirt.
    const double x = AxisX, top = WaistY - 8, w = WaistHalfWidth + 8;
    // Makes a skirt from its hem height, half its hem width and a bulge. The side points lie 45
    // percent of the way down, on the straight line from waist to hem, and the bulge moves them
    // outwards: 60 rounds the ball gown, while -6 draws the A-line slightly in. The middle of the
    // hem hangs 20 lower than its corners.
    const auto bell = [&](double hemY, double hemHalf, double bulge) {
        return smoothClosed({{x - w, top}, {x + w, top}, {x + w + (hemHalf - w) * 0.45 + bulge, top + (hemY - top) * 0.45},
                             {x + hemHalf, hemY - 10}, {x + hemHalf * 0.5, hemY + 6}, {x, hemY + 10},
                             {x - hemHalf * 0.5, hemY + 6}, {x - hemHalf, hemY - 10},
                             {x - w - (hemHalf - w) * 0.45 - bulge, top + (hemY - top) * 0.45}});
    };
    switch (skirt) {
    case Skirt::None: return {};
    case Skirt::ALine: return bell(HemKnee, 200, -6);
    case Skirt::Full: return bell(HemKnee - 12, 236, 24);
    case Skirt::BallGown: return bell(HemFloor, 330, 60);
    case Skirt::Mini: return bell(HemMini + 6, 196, 10);
    case Skirt::Straight: return bell(HemKnee - 6, 150, 4);
    case Skirt::Midi: return bell(HemMidi, 214, 0);
    case Skirt::Pleated: return bell(HemKnee - 20, 196, 0);
    case Skirt::Wrap: return bell(HemMidi + 20, 150, 6);
    case Skirt::Tutu: {
        QPainterPath tutu;
        // The frill ellipses overlap each other and the bell. With the default odd-even rule the
        // overlaps would turn into holes; winding fill keeps them solid, and simplified() then
        // leaves one outer outline.
        tutu.setFillRule(Qt::WindingFill);
        tutu.addPath(bell(1060, 250, 30));
        // Eleven puffs, 46 apart from x - 230 to x + 230, every second one 6 lower so that the
        // edge looks ruffled.
        for (int i = 0; i < 11; ++i)
            tutu.addEllipse(QPointF(x - 230 + i * 46, 1058 + (i % 2) * 6), 26, 22);
        return tutu.simplified();
    }
    case Skirt::Tiered: return bell(HemMidi - 10, 236, 10);
    }
    return {};
}

// Scallops along a hem: small half-circles below the skirt's bottom edge.
QPainterPath hemFrill(const QPainterPath& skirt, double radius)
{
    const QRectF box = skirt.boundingRect();
    QPainterPath frill;
    frill.setFillRule(Qt::WindingFill);
    // Counts gaps, not scallops; the loop draws one scallop more. A skirt 480 wide with radius 20
    // gives 480 / 32 = 15 gaps and 16 scallops about 30 apart, less than their width of 40, so
    // they overlap into a closed frill.
    const int count = static_cast<int>(box.width() / (radius * 1.6));
    for (int i = 0; i <= count; ++i) {
        const double x = box.left() + 12 + (box.width() - 24) * i / std::max(1, count);
        // Follow the hem's gentle curve: lower in the middle.
        const double t = (x - AxisX) / (box.width() / 2);
        // t runs from about -1 at the left edge to 1 at the right, which relies on the skirt being
        // centred on the axis. The middle scallop sits 10 above the lowest point of the skirt and
        // the outer ones nearly 26 above it.
        const double y = box.bottom() - 10 - 16 * t * t;
        frill.addEllipse(QPointF(x, y), radius, radius * 0.8);
    }
    return frill.simplified();
}

QPainterPath trousersPath(Legs legs)
{
    // Long trousers end just above the ankle. The other value is meant for shorts; drawDress does
    // not call this for Legs::None.
    const double bottom = legs == Legs::Long ? AnkleY - 6 : 1128;
    QPainterPath path = grownPath(body::legPath(Side::Left), 10).united(grownPath(body::legPath(Side::Right), 10));
    // The hips are joined to the two legs before painting, so that trousers are one shape with one
    // outline and no lines show where the parts meet.
    path = path.united(grownPath(body::torsoPath(), 8).intersected(rectPath(0, WaistY - 10, CanvasWidth, CanvasHeight)));
    return path.intersected(rectPath(0, WaistY - 10, CanvasWidth, bottom));
}

struct Fabric {
    Tone tone;
    Pattern pattern;
    QColor ink;
};

// The pattern size is a parameter because shirts under another garment use a smaller print, 30
// instead of 40.
void paintFabric(QPainter& p, const QPainterPath& path, const Fabric& f, double patternSize = 40)
{
    paintShape(p, path, f.tone, DressOutline, f.pattern, f.ink, patternSize);
}

void paintButtons(QPainter& p, double top, double bottom, int count, const Tone& tone)
{
    for (int i = 0; i < count; ++i) {
        // The first button sits at the top and the last at the bottom: five from 860 to 1060 are
        // 50 apart. The max() avoids dividing by zero for a single button, which then sits at the
        // top.
        const QPointF c(AxisX, top + (bottom - top) * i / std::max(1, count - 1));
        paintShape(p, circlePath(c, 9), tone, 2.5);
    }
}

void paintWaistBand(QPainter& p, const Tone& tone, double height)
{
    // The band is a slice of the torso grown by 9, more than the 6 of the bodice, so it stands out
    // a little at both sides. It is centred 4 above the waistline: a height of 34 runs from WaistY
    // - 21 to WaistY + 13.
    const QPainterPath band = grownPath(body::torsoPath(), 9).intersected(
        rectPath(0, WaistY - height / 2 - 4, CanvasWidth, WaistY + height / 2 - 4));
    paintShape(p, band, tone, 3);
}

// Runs as the last step of a dress, since bands and bows lie over the join of bodice and skirt.
// The skirt outline is passed in so that lace can follow its hem.
void paintTrim(QPainter& p, const DressStyle& d, const QPainterPath& skirt)
{
    const Tone accent = toneOf(d.accent);
    const double x = AxisX;
    switch (d.trim) {
    case Trim::None: break;
    case Trim::Sash:
        paintWaistBand(p, accent, 34);
        paintBow(p, {x - 40, WaistY - 4}, 46, accent);
        break;
    case Trim::Belt:
        paintWaistBand(p, accent, 24);
        paintShape(p, rectPath(x - 16, WaistY - 20, x + 16, WaistY + 10), toneOf(palette::Gold), 3);
        break;
    case Trim::Buttons: paintButtons(p, 860, 1060, 5, accent); break;
    case Trim::Bow: paintBow(p, {x, 846}, 44, accent); break;
    case Trim::Lace:
        // hemFrill divides by the width of the skirt, so it must not be given an empty path.
        if (!skirt.isEmpty())
            paintShape(p, hemFrill(skirt, 20), toneOf(palette::White), 3);
        paintWaistBand(p, accent, 22);
        break;
    case Trim::PeterPan:
        // The two collar halves reach 4 past the axis and so meet in the middle, where the heart
        // is painted over them.
        for (double side : {-1.0, 1.0})
            paintShape(p, ellipsePath({x + side * 36, 782}, 40, 26), accent, 3);
        paintShape(p, heartPath({x, 802}, 22), toneOf(palette::Red), 2.5);
        break;
    case Trim::Sailor: {
        QPainterPath collar = smoothClosed({{x - 60, 758}, {x - 146, 800}, {x - 126, 842}, {x, 900}, {x + 126, 842},
                                            {x + 146, 800}, {x + 60, 758}, {x, 790}});
        collar = collar.intersected(grownPath(body::torsoPath(), 10)).subtracted(
            rectPath(0, 0, CanvasWidth, 0).united(smoothClosed({{x - 56, 750}, {x + 56, 750}, {x, 860}})));
        // The collar takes the second colour and its stripes the colour of the dress, so they
        // stand out on it: navy stripes on white for dress 6, white on red for dress 23.
        const Tone collarTone = toneOf(d.second);
        paintShape(p, collar, collarTone, 3);
        p.save();
        // The stripes start outside the collar and are cut to its edge here. The clip has to be
        // lifted again before the bow, which reaches over that edge.
        p.setClipPath(collar);
        paintLine(p, smoothOpen({{x - 150, 812}, {x - 118, 846}, {x - 10, 896}}), toneOf(d.colour).base, 7);
        paintLine(p, smoothOpen({{x + 150, 812}, {x + 118, 846}, {x + 10, 896}}), toneOf(d.colour).base, 7);
        p.restore();
        paintBow(p, {x, 880}, 40, accent);
        break;
    }
    case Trim::Obi:
        paintWaistBand(p, accent, 56);
        paintLine(p, smoothOpen({{x - 98, WaistY - 4}, {x + 98, WaistY - 4}}), toneOf(palette::HotPink).base, 6);
        break;
    // Nothing to add: drawDress has already painted the bib, its straps and its pocket.
    case Trim::Bib: break;
    }
}

void paintSkirtDetails(QPainter& p, Skirt skirt, const QPainterPath& path, const Tone& tone)
{
    p.save();
    // The lines below are drawn longer or wider than some skirts, and this clip trims them to the
    // outline. One set of folds can therefore serve skirts of different lengths.
    p.setClipPath(path);
    const double x = AxisX;
    if (skirt == Skirt::Pleated) {
        // Seven pleats fan out from 26 apart at the waist to 56 apart at the knee.
        for (int i = -3; i <= 3; ++i)
            paintLine(p, smoothOpen({{x + i * 26, WaistY + 10}, {x + i * 56, HemKnee}}), tone.dark, 3);
    }
    if (skirt == Skirt::Tiered) {
        for (double y : {1040.0, 1120.0}) {
            QPainterPath line;
            line.moveTo(x - 300, y);
            // Twelve arcs of 50 cover 600, more than the width of the tiered skirt. Each sags by
            // 8, half the control point's offset of 16.
            for (int i = 0; i < 12; ++i)
                line.quadTo(x - 300 + i * 50 + 25, y + 16, x - 300 + (i + 1) * 50, y);
            paintLine(p, line, tone.outline, 3);
        }
    }
    if (skirt == Skirt::Wrap)
        paintLine(p, smoothOpen({{x + 30, WaistY}, {x + 60, 1080}, {x + 90, HemMidi + 30}}), tone.outline, 3.5);
    if (skirt == Skirt::BallGown || skirt == Skirt::Full || skirt == Skirt::Tutu) {
        // Five folds aimed at floor length; on the shorter Full and Tutu skirts the clip ends them
        // at the hem.
        for (int i = -2; i <= 2; ++i)
            paintLine(p, smoothOpen({{x + i * 30, WaistY + 20}, {x + i * 70, HemKnee}, {x + i * 100, HemFloor}}),
                      withAlpha(tone.dark, 0.8), 3);
    }
    p.restore();
}

// Three kinds of dress pass through here. Overalls paint a shirt, the trousers and then a bib. A
// pinafore, meaning a second colour without Bib or Sailor, paints a blouse and then a narrow
// front. The others paint the bodice and sleeves in the main fabric.
void drawDress(QPainter& p, const DressStyle& d)
{
    const Fabric fabric{toneOf(d.colour), d.pattern, d.ink};
    const bool overalls = d.trim == Trim::Bib;
    // A shirt or blouse under overalls and pinafores.
    if (d.second.isValid() && d.trim != Trim::Sailor) {
        const Fabric shirt{toneOf(d.second), overalls ? Pattern::Stripes : Pattern::Plain, palette::White};
        // The shirt has a round neck whatever the row says, and it also takes over the sleeves, so
        // the garment on top paints none.
        paintFabric(p, bodicePath(Neck::Round, WaistY + 8), shirt, 30);
        for (Side side : {Side::Left, Side::Right})
            paintFabric(p, sleevePath(d.sleeve, side), shirt, 30);
    }
    const QPainterPath skirt = skirtPath(d.skirt);
    if (!skirt.isEmpty()) {
        paintFabric(p, skirt, fabric);
        paintSkirtDetails(p, d.skirt, skirt, fabric.tone);
    }
    if (d.legs != Legs::None) {
        const QPainterPath trousers = trousersPath(d.legs);
        paintFabric(p, trousers, fabric);
        paintLine(p, smoothOpen({{AxisX, WaistY + 20}, {AxisX, CrotchY + 4}}), fabric.tone.outline, 3);
    }
    if (overalls) {
        // The bib reaches 4 below the waistline while the trousers begin 10 above it, so the two
        // overlap.
        const QPainterPath bib = rectPath(AxisX - 70, 850, AxisX + 70, WaistY + 4);
        QPainterPath rounded;
        rounded.addRoundedRect(bib.boundingRect(), 14, 14);
        paintFabric(p, rounded, fabric);
        for (double side : {-1.0, 1.0}) {
            // The straps start at 860, inside the bib whose top is at 850, and a button covers
            // each join.
            QPainterPath strap = limbPath({AxisX + side * 60, 860}, {AxisX + side * 92, 784}, 26, 24);
            paintFabric(p, strap, fabric);
            paintShape(p, circlePath({AxisX + side * 58, 866}, 10), toneOf(d.accent), 2.5);
        }
        QPainterPath pocket;
        pocket.addRoundedRect(QRectF(AxisX - 34, 890, 68, 48), 10, 10);
        paintShape(p, pocket, fabric.tone, 3);
        paintShape(p, heartPath({AxisX, 912}, 24), toneOf(d.accent), 2.5);
    } else if (!d.second.isValid() || d.trim == Trim::Sailor) {
        paintFabric(p, bodicePath(d.neck, WaistY + 8), fabric);
        for (Side side : {Side::Left, Side::Right})
            paintFabric(p, sleevePath(d.sleeve, side), fabric);
    } else {
        // Pinafore: a square bib and straps over the blouse.
        paintFabric(p, bodicePath(Neck::Square, WaistY + 8).intersected(rectPath(AxisX - 110, 820, AxisX + 110, 1000)),
                    fabric);
    }
    if (d.neck == Neck::Strapless && d.sleeve != Sleeve::None && d.sleeve != Sleeve::Puff
        && d.sleeve != Sleeve::Cap) {
        for (double side : {-1.0, 1.0})
            paintLine(p, smoothOpen({{AxisX + side * 92, 846}, {AxisX + side * 100, 790}}), fabric.tone.outline, 10);
    }
    // Dresses 5 and 18 have neither neckline nor sleeves to hold them up, so they get two thin
    // shoulder straps.
    if (d.neck == Neck::Strapless && d.sleeve == Sleeve::None) {
        for (double side : {-1.0, 1.0})
            paintShape(p, limbPath({AxisX + side * 90, 842}, {AxisX + side * 96, 786}, 14, 12), fabric.tone, 3);
    }
    paintTrim(p, d, skirt);
}

// Dress 24: a puffy snowsuit with a bear-eared hood, mittens, boots and a scarf pulled up over the mouth.
void drawSnowsuit(QPainter& p)
{
    const Tone suit = toneOf(palette::Sky);
    const Tone fur = toneOf(palette::White);
    const Tone scarf = toneOf(palette::Red);
    const double x = AxisX;
    // Torso, arms and legs become one shape, with a block added at the neck, so that the suit has
    // a single outline and the quilting can be clipped to it in one step.
    QPainterPath body = grownPath(body::torsoPath(), 16);
    for (Side side : {Side::Left, Side::Right}) {
        body = body.united(grownPath(body::armPath(side), 16)).united(grownPath(body::legPath(side), 14));
    }
    body = body.united(rectPath(x - 100, 680, x + 100, 800)).intersected(rectPath(0, 680, CanvasWidth, AnkleY));
    paintShape(p, body, suit, DressOutline);
    p.save();
    p.setClipPath(body);
    for (double y : {900.0, 1000.0, 1100.0, 1190.0})
        paintLine(p, smoothOpen({{x - 300, y}, {x, y + 14}, {x + 300, y}}), withAlpha(suit.dark, 0.9), 4);
    p.restore();
    paintLine(p, smoothOpen({{x, 820}, {x, 1070}}), suit.outline, 4);
    // Mittens and boots come after the suit because they cover the ends of its arms and legs. The
    // fur ellipse then hides the top edge of the boot.
    for (Side side : {Side::Left, Side::Right}) {
        const QPointF hand = sided(side, LeftHand);
        paintShape(p, ellipsePath(hand, 32, 36), toneOf(palette::Pink), DressOutline);
        const QPointF boot = sided(side, {x - LegOffsetX - 8, SoleY - 24});
        QPainterPath b;
        b.addRoundedRect(QRectF(boot.x() - 44, boot.y() - 40, 88, 66), 26, 26);
        paintShape(p, b, toneOf(palette::Pink), DressOutline);
        paintShape(p, ellipsePath(boot + QPointF(0, -38), 46, 14), fur, 3);
    }
    // Hood: round and big, with the face left open and a fur trim around it.
    QPainterPath hood = grownPath(body::headPath(), 44);
    // The ears are painted before the hood, which covers their lower parts and makes them look
    // attached.
    for (double side : {-1.0, 1.0}) {
        paintShape(p, circlePath({x + side * 130, HeadTop + 6}, 56), suit, DressOutline);
        paintShape(p, circlePath({x + side * 130, HeadTop + 6}, 30), toneOf(palette::Pink), 3);
    }
    const QPainterPath face = ellipsePath({x, 505}, 128, 150);
    // The face is cut out of the hood, not painted, so whatever was drawn beneath it stays
    // visible. The opening runs from y = 355 to 655.
    paintShape(p, hood.subtracted(face), suit, DressOutline);
    QPainterPath trim = grownPath(face, 18).subtracted(face);
    paintShape(p, trim, fur, 3);
    // The scarf wraps the neck and covers the mouth, its end hanging down the front.
    QPainterPath wrap;
    wrap.addRoundedRect(QRectF(x - 176, 590, 352, 128), 56, 56);
    // The hanging end goes first so that the wrap hides where it starts. The wrap spans 590 to 718
    // and covers the bottom of the face opening.
    paintShape(p, limbPath({x + 70, 680}, {x + 96, 930}, 70, 60), scarf, DressOutline);
    paintShape(p, wrap, scarf, DressOutline);
    p.save();
    // Clipping to wrap and hanging end together lets one run of stripes cross both. The end is
    // built again with the same numbers as above, and the two must be changed together.
    p.setClipPath(wrap.united(limbPath({x + 70, 680}, {x + 96, 930}, 70, 60)));
    for (double y = 600; y < 960; y += 44)
        paintLine(p, smoothOpen({{x - 200, y}, {x + 200, y + 10}}), palette::White, 12);
    p.restore();
}

// "dress_025_big": the princess gown of hairstyle 22, gold trims and sparkles on a pink ball gown.
void drawPrincessGown(QPainter& p)
{
    // No trim is chosen here, because the gold band and the heart are painted further down, over
    // the front panel.
    const DressStyle gown{Neck::Strapless, Sleeve::Puff, Skirt::BallGown, Legs::None, Trim::None, palette::Pink,
                          Pattern::Plain, palette::White, palette::Gold, {}};
    drawDress(p, gown);
    const double x = AxisX;
    // An overskirt parted in front shows a lighter underskirt.
    QPainterPath under = smoothClosed({{x, WaistY + 20}, {x + 60, 1100}, {x + 150, HemFloor}, {x, HemFloor + 10},
                                       {x - 150, HemFloor}, {x - 60, 1100}});
    paintShape(p, under, toneOf(QColor(0xff, 0xe0, 0xee)), DressOutline, Pattern::Stars, palette::Gold, 46);
    // The skirt outline is built again for its hem, so the skirt named here must match the one in
    // the style.
    paintShape(p, hemFrill(skirtPath(Skirt::BallGown), 22), toneOf(palette::White), 3);
    paintWaistBand(p, toneOf(palette::Gold), 26);
    paintShape(p, heartPath({x, 852}, 34), toneOf(palette::HotPink), 3);
    for (const QPointF s : {QPointF(x - 220, 1160), QPointF(x + 200, 1100), QPointF(x - 150, 1230),
                            QPointF(x + 250, 1220), QPointF(x + 110, 1010), QPointF(x - 110, 1040)})
        paintSparkle(p, s, 30, palette::White);
}

} // namespace

void drawDress(QPainter& p, int number)
{
    // The costume is tested first, since its table row is empty. Numbers outside the catalogue
    // draw nothing, and the catalogue's dress count must not exceed the 24 rows.
    if (number == catalogue::CostumeDress)
        drawSnowsuit(p);
    else if (number >= 1 && number <= CategoryItemCount(icDress))
        drawDress(p, Dresses[number - 1]);
}

void registerDressPictures(Registry& registry)
{
    const QString stem = CategoryPictureStem(icDress);
    for (int n = 1; n <= CategoryItemCount(icDress); ++n) {
        // The lambda copies n, because a drawing may run after the loop has moved on. Wrapping the
        // function in Drawing gives both branches of the conditional a common type.
        const Drawing draw = n == catalogue::CostumeDress ? Drawing(drawSnowsuit)
                                                          : [n](QPainter& p) { drawDress(p, Dresses[n - 1]); };
        // The snowsuit's open hood needs a face inside it on the card.
        registerItem(registry, ItemPictureName(stem, n, catalogue::SuffixBig),
                     ItemPictureName(stem, n, catalogue::SuffixSmall), draw,
                     n == catalogue::CostumeDress ? CardBacking::Head : CardBacking::None);
    }
    // The gown is stored as a doll-canvas picture only; no card is registered for it here.
    registry[QString(assets::SpecialHairstyleDress)] = {[] { return dollCanvasPicture(drawPrincessGown); }};
}

} // namespace velmora::art
