/*
 * Builds the doll from vector outlines in doll-canvas coordinates and paints her body, eyes,
 * irises and a pale bust from them. The path functions only compute geometry, so the same outlines
 * serve for painting, for clipping and for hiding hair. The body is painted with its eye openings
 * erased, so whoever wants both must paint the eyes first and the body over them. Registration
 * stores functions under asset names, and a picture is drawn when its function is called.
 */
#include "Body.h"

#include "Cards.h"
#include "Landmarks.h"
#include "Paint.h"
#include "Registry.h"
#include "game/AssetNames.h"

#include <iterator>
#include <vector>

namespace velmora::art::body {

using namespace doll;

namespace {

constexpr double BodyOutline = 4;
const QPointF GlintOffset{-IrisRadius * 0.36, -IrisRadius * 0.36};
const double GlintRadius = IrisRadius * 0.3;
const QColor BrowColour{0x6e, 0x42, 0x34};
const QColor LeotardColour{0xff, 0xf0, 0xf6};
const QColor ShoeColour{0xff, 0x6f, 0x9c};

// Skin outlines stay a soft warm brown whatever the tone, never a loud orange.
Tone skinTone(const QColor& skin)
{
    Tone tone = toneOf(skin);
    tone.outline = mix(skin, QColor(0x7a, 0x3e, 0x30), 0.5);
    tone.dark = mix(skin, QColor(0xc0, 0x60, 0x50), 0.18);
    return tone;
}

QPointF sided(Side side, QPointF p)
{
    // Limb and ear points are written for the left side only and mirrored for the right, which
    // keeps the two sides symmetric.
    return side == Side::Left ? p : mirror(p);
}

QPointF eyeOf(Side side)
{
    return side == Side::Left ? LeftEye : RightEye;
}

// +1 on the viewer's right, so "outwards" from the face is `sign * x`.
double outward(Side side)
{
    return side == Side::Left ? -1 : 1;
}

QPainterPath footPath(Side side)
{
    // drawBody repeats this centre to place the shoe strap, so the two must be moved together.
    return ellipsePath(sided(side, {AxisX - LegOffsetX - 8, SoleY - 18}), 36, 20);
}

QPainterPath leotardPath()
{
    // A band across the whole canvas that cuts the leotard out of torso and thighs. A quadratic
    // curve goes only halfway to its control point, so the neckline sinks from 852 to 860 in the
    // middle and the lower edge rises from 1108 to 1099.
    QPainterPath top;
    top.moveTo(0, 852);
    top.quadTo(AxisX, 868, CanvasWidth, 852);
    top.lineTo(CanvasWidth, 1108);
    top.quadTo(AxisX, 1090, 0, 1108);
    top.closeSubpath();
    QPainterPath thighs = legPath(Side::Left).united(legPath(Side::Right));
    return torsoPath().united(thighs).intersected(top);
}

void drawFace(QPainter& p, const Tone& skin)
{
    // Cheeks first, so brows and lashes stay crisp above them.
    for (Side side : {Side::Left, Side::Right}) {
        // The blush fades to nothing 36 units from its centre, inside the ellipse's half-width of
        // 40. Its half-height is only 26, so the top and bottom edges still carry an alpha of
        // about 0.12.
        const QPointF cheek = eyeOf(side) + QPointF(outward(side) * 14, 82);
        QRadialGradient blush(cheek, 36);
        blush.setColorAt(0, withAlpha(palette::Blush, 0.45));
        blush.setColorAt(1, withAlpha(palette::Blush, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(blush);
        p.drawEllipse(cheek, 40, 26);
    }
    for (Side side : {Side::Left, Side::Right}) {
        const QPointF eye = eyeOf(side);
        const double o = outward(side);
        // The eye's own height cancels out here: the three points lie at BrowY + 6, BrowY - 4 and
        // BrowY + 8 wherever the eyes are. Moving the brows means changing BrowY.
        QPainterPath brow = smoothOpen({eye + QPointF(-o * 28, BrowY - eye.y() + 6), eye + QPointF(0, BrowY - eye.y() - 4),
                                        eye + QPointF(o * 30, BrowY - eye.y() + 8)});
        // Lightness runs from 0 to 255; on skin in the darker half the brows are mixed with ink so
        // they still stand out.
        paintLine(p, brow, skin.base.lightness() < 128 ? mix(BrowColour, palette::Ink, 0.5) : BrowColour, 7);
    }
    QPainterPath nose;
    nose.moveTo(Nose + QPointF(-9, 2));
    nose.quadTo(Nose + QPointF(0, 9), Nose + QPointF(9, 2));
    paintLine(p, nose, skin.outline, 3.5);
}

void drawLashes(QPainter& p, const Tone& skin)
{
    for (Side side : {Side::Left, Side::Right}) {
        const QPointF e = eyeOf(side);
        const double o = outward(side);
        // The upper lid: the top half of the opening, thick, with three flicks at the outer corner.
        QPainterPath lid;
        // Runs from the inner corner to the outer one. A cubic curve gets three quarters of the
        // way to its two control heights, so the factor 1.32 brings the lid to about 0.99 of
        // EyeRadiusY above the centre. eyeOpening uses the same control points; change both or the
        // lashes leave the edge of the opening.
        lid.moveTo(e + QPointF(-o * (EyeRadiusX + 1), 4));
        lid.cubicTo(e + QPointF(-o * EyeRadiusX * 0.7, -EyeRadiusY * 1.32), e + QPointF(o * EyeRadiusX * 0.75, -EyeRadiusY * 1.32),
                    e + QPointF(o * (EyeRadiusX + 2), -1));
        paintLine(p, lid, palette::Ink, 7);
        for (int i = 0; i < 3; ++i) {
            // The roots climb inwards along the lid: 6, 17 and 28 units in from the outer corner,
            // at heights 10 below, level with and 2 above the top of the eye radius.
            const QPointF root = e + QPointF(o * (EyeRadiusX - 6 - i * 11), -EyeRadiusY + 2 - (i == 0 ? -8 : i * 2));
            QPainterPath flick;
            flick.moveTo(root);
            flick.quadTo(root + QPointF(o * 10, -6), root + QPointF(o * 16, -14 + i * 2));
            paintLine(p, flick, palette::Ink, 4.5);
        }
        QPainterPath lower;
        lower.moveTo(e + QPointF(-o * (EyeRadiusX - 6), 18));
        lower.cubicTo(e + QPointF(-o * EyeRadiusX * 0.4, EyeRadiusY * 1.3), e + QPointF(o * EyeRadiusX * 0.5, EyeRadiusY * 1.25),
                      e + QPointF(o * (EyeRadiusX - 2), 8));
        paintLine(p, lower, skin.outline, 2.5);
    }
}

} // namespace

QPainterPath headPath()
{
    // Egg-shaped: offsets as fractions of the head radius, from the crown down one side to the chin.
    const struct {
        // Only x is a fraction of the head radius; y is an absolute canvas height.
        double x, y;
    } side[] = {{0.54, HeadTop + 20}, {0.86, HeadTop + 80}, {0.99, 400}, {1.0, 470},
                {0.93, 548},          {0.74, 624},          {0.42, 672}};
    std::vector<QPointF> points{{AxisX, HeadTop}};
    for (const auto& s : side)
        points.emplace_back(AxisX + s.x * HeadRadius, s.y);
    points.emplace_back(AxisX, ChinY);
    // The left side repeats the same table upwards, so the 16 points run round the head in one
    // direction. Crown and chin lie on the axis and are added once each.
    for (auto it = std::rbegin(side); it != std::rend(side); ++it)
        points.emplace_back(AxisX - it->x * HeadRadius, it->y);
    return smoothClosed(points);
}

QPainterPath earPath(Side side)
{
    return ellipsePath(sided(side, {AxisX - EarOffsetX, EarCentreY}), EarRadiusX, EarRadiusY);
}

QPainterPath neckPath()
{
    const double x = AxisX;
    // The lowest point reaches 22 units below NeckBaseY, where the torso begins, so the two shapes
    // overlap and their union has no gap.
    return smoothClosed({{x - NeckHalfWidth, NeckTop},
                         {x + NeckHalfWidth, NeckTop},
                         {x + NeckHalfWidth + 1, 742},
                         {x + 62, NeckBaseY + 14},
                         {x, NeckBaseY + 22},
                         {x - 62, NeckBaseY + 14},
                         {x - NeckHalfWidth - 1, 742}});
}

QPainterPath torsoPath()
{
    const double x = AxisX;
    // The points go down the right side and back up the left. Apart from the two on the axis, each
    // has a mirrored partner that must change with it.
    return smoothClosed({{x, NeckBaseY},
                         {x + 64, NeckBaseY + 6},
                         {x + 122, ShoulderY - 2},
                         {x + ShoulderHalfWidth + 8, ShoulderY + 22},
                         {x + 128, 862},
                         {x + ChestHalfWidth, 900},
                         {x + WaistHalfWidth, WaistY},
                         {x + HipHalfWidth, HipY},
                         {x + 104, CrotchY},
                         {x, CrotchY + 6},
                         {x - 104, CrotchY},
                         {x - HipHalfWidth, HipY},
                         {x - WaistHalfWidth, WaistY},
                         {x - ChestHalfWidth, 900},
                         {x - 128, 862},
                         {x - ShoulderHalfWidth - 8, ShoulderY + 22},
                         {x - 122, ShoulderY - 2},
                         {x - 64, NeckBaseY + 6}});
}

QPainterPath armPath(Side side)
{
    const QPointF s = sided(side, LeftShoulder), e = sided(side, LeftElbow), w = sided(side, LeftWrist);
    // Both halves are 40 wide at the elbow, so their union has no step there.
    return limbPath(s, e, UpperArmWidth, 40).united(limbPath(e, w, 40, WristWidth));
}

QPainterPath handPath(Side side)
{
    const QPointF h = sided(side, LeftHand);
    QPainterPath hand = ellipsePath(h, 24, 30);
    // The thumb points towards the body: on the left side outward is -1, which puts it 20 units to
    // the right of the hand's centre.
    const QPointF thumb = h + QPointF(-outward(side) * 20, -10);
    return hand.united(ellipsePath(thumb, 9, 15));
}

QPainterPath legPath(Side side)
{
    const QPointF hip = sided(side, {AxisX - LegOffsetX, 1040});
    const QPointF knee = sided(side, {AxisX - LegOffsetX - 2, KneeY});
    const QPointF ankle = sided(side, {AxisX - LegOffsetX - 4, AnkleY});
    // limbPath is given full widths here, as for the arms, so the half-width constants are
    // doubled. Both parts share KneeWidth where they meet.
    return limbPath(hip, knee, 2 * ThighHalfWidth, KneeWidth).united(limbPath(knee, ankle, KneeWidth, 2 * AnkleHalfWidth));
}

QPainterPath eyeOpening(Side side)
{
    const QPointF e = eyeOf(side);
    const double o = outward(side);
    const double rx = EyeRadiusX, ry = EyeRadiusY;
    QPainterPath path;
    // Goes along the upper lid to the outer corner and back along the lower one. The inner corner
    // sits 5 units lower than the outer, which tilts the eye slightly upwards.
    path.moveTo(e + QPointF(-o * rx, 4));
    path.cubicTo(e + QPointF(-o * rx * 0.7, -ry * 1.32), e + QPointF(o * rx * 0.75, -ry * 1.32), e + QPointF(o * rx, -1));
    path.cubicTo(e + QPointF(o * rx * 0.85, ry * 1.28), e + QPointF(-o * rx * 0.8, ry * 1.32), e + QPointF(-o * rx, 4));
    path.closeSubpath();
    return path;
}

// Unions of curved outlines are slow to compute and used by every picture: each drawing thread keeps its own copy
// (a path caches its flattened form on first use, so one copy must not be drawn from two threads).
QPainterPath headAndNeck()
{
    // QPainterPath shares its data between copies, so the returned path still belongs to this
    // thread's copy until one of them is changed. Don't hand it to another thread.
    thread_local const QPainterPath path = headPath().united(earPath(Side::Left)).united(earPath(Side::Right)).united(neckPath());
    return path;
}

QPainterPath behindHairCover()
{
    // The lambda runs once per thread, on the first call; later calls return the stored path.
    thread_local const QPainterPath cover = [] {
        // Grown by half an outline, so hair meets the body's outline without a gap.
        QPainterPath path = headAndNeck().united(grownPath(torsoPath(), 2));
        // The 2 is half of BodyOutline and has to follow it.
        path = path.united(grownPath(armPath(Side::Left), 2)).united(grownPath(armPath(Side::Right), 2));
        // Skirts flare from the waist, so anything behind the lower body stays hidden too.
        QPainterPath skirt;
        // The shape widens from 240 units just above the waist to 660 at the bottom of the canvas.
        skirt.addPolygon(QPolygonF({{AxisX - 120, WaistY - 30}, {AxisX + 120, WaistY - 30},
                                    {AxisX + 330, CanvasHeight}, {AxisX - 330, CanvasHeight}}));
        skirt.closeSubpath();
        return path.united(skirt);
    }();
    return cover;
}

void drawBody(QPainter& p, const QColor& skinColour)
{
    const Tone skin = skinTone(skinColour);
    // The eye openings are erased further down. Doing this on the layer's painter keeps the
    // erasing away from what `p` already holds, such as the eyes itemCard paints first.
    withLayer(p, [&](QPainter& lp) {
        for (Side side : {Side::Left, Side::Right}) {
            // Parts are painted from back to front, so each later part hides the edges of those
            // before it: legs, trunk, leotard, hands, ears, then the head.
            paintShape(lp, legPath(side), skin, BodyOutline);
            paintShape(lp, footPath(side), toneOf(ShoeColour), BodyOutline);
            // A strap across the instep makes the shoe read as a shoe.
            const QPointF foot = sided(side, {AxisX - LegOffsetX - 8, SoleY - 18});
            paintLine(lp, smoothOpen({foot + QPointF(-20, -10), foot + QPointF(0, -16), foot + QPointF(20, -10)}),
                      toneOf(ShoeColour).outline, 5);
        }
        // Torso, neck and arms are one outline, so shoulders and neck flow without seams.
        const QPainterPath trunk =
            torsoPath().united(neckPath()).united(armPath(Side::Left)).united(armPath(Side::Right));
        // skinTone supplies the outline here, and every skin part uses the same tone, so
        // neighbouring parts match.
        paintShape(lp, trunk, skin, BodyOutline);
        paintShape(lp, leotardPath(), toneOf(LeotardColour), 3);
        for (Side side : {Side::Left, Side::Right})
            paintShape(lp, handPath(side), skin, BodyOutline);
        // The chin's shadow on the neck.
        lp.save();
        // The ellipse reaches 24 units below the chin (44 - 20). The clip keeps it on the neck,
        // and the head painted later hides its upper part. The restore then drops the clip, which
        // would otherwise cut off everything that follows.
        lp.setClipPath(neckPath());
        lp.setPen(Qt::NoPen);
        lp.setBrush(withAlpha(skin.dark, 0.9));
        lp.drawEllipse(QPointF(AxisX, ChinY - 20), 90, 44);
        lp.restore();
        for (Side side : {Side::Left, Side::Right}) {
            // The ears come before the head so that the head covers their inner edges.
            paintShape(lp, earPath(side), skin, BodyOutline);
            const QPointF ear = sided(side, {AxisX - EarOffsetX, EarCentreY});
            paintLine(lp, smoothOpen({ear + QPointF(outward(side) * 8, -22), ear + QPointF(-outward(side) * 6, -6),
                                      ear + QPointF(outward(side) * 2, 16)}),
                      skin.outline, 3);
        }
        paintShape(lp, headPath(), skin, BodyOutline);
        drawFace(lp, skin);
        // This mode removes what is already there wherever the new shape is opaque, so only the
        // brush's alpha counts, not its colour. It must come after the head and face, or they
        // would fill the openings again.
        lp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        lp.setPen(Qt::NoPen);
        lp.setBrush(Qt::black);
        lp.drawPath(eyeOpening(Side::Left));
        lp.drawPath(eyeOpening(Side::Right));
        // Normal painting has to be back before the lashes, which overlap the openings and would
        // otherwise erase instead of draw.
        lp.setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawLashes(lp, skin);
    });
}

void drawEyes(QPainter& p)
{
    const QColor iris{0x8a, 0x55, 0x36};
    for (Side side : {Side::Left, Side::Right}) {
        const QPointF e = eyeOf(side);
        // Greyish at the top and white from 45% down, like a shadow cast by the lid.
        QLinearGradient white(e + QPointF(0, -EyeRadiusY), e + QPointF(0, EyeRadiusY));
        white.setColorAt(0, QColor(0xdc, 0xe0, 0xf0));
        white.setColorAt(0.45, Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        // The white reaches 3 units beyond the opening, so its edge lies hidden under the body and
        // no gap shows along the lids.
        p.drawPath(grownPath(eyeOpening(side), 3));
        // drawColouredIrises uses this same centre, 2 units below the eye's, so that its rings
        // fall exactly on these irises.
        const QPointF c = e + QPointF(0, 2);
        // The gradient's centre lies 10 units below the iris's, so the light tone gathers at the
        // bottom and the upper rim is darkest.
        QRadialGradient ig(c + QPointF(0, 10), IrisRadius * 1.2);
        ig.setColorAt(0, mix(iris, QColor(0xf0, 0xc0, 0x80), 0.6));
        ig.setColorAt(0.7, iris);
        ig.setColorAt(1, mix(iris, palette::Ink, 0.6));
        p.setBrush(ig);
        p.drawEllipse(c, IrisRadius, IrisRadius);
        p.setBrush(palette::Ink);
        p.drawEllipse(c, PupilRadius, PupilRadius);
        p.setBrush(Qt::white);
        p.drawEllipse(c + GlintOffset, GlintRadius, GlintRadius);
        // A second glint, half the size, sits opposite the first across the pupil.
        p.drawEllipse(c - GlintOffset, GlintRadius / 2, GlintRadius / 2);
    }
}

void drawColouredIrises(QPainter& p)
{
    for (Side side : {Side::Left, Side::Right}) {
        const QPointF c = eyeOf(side) + QPointF(0, 2);
        QPainterPath ring = circlePath(c, IrisRadius);
        // The holes follow the pupil and the glints painted by drawEyes, with one unit spare round
        // the pupil, so tinting leaves both untouched. If those sizes change there, they must
        // change here.
        ring = ring.subtracted(circlePath(c, PupilRadius + 1));
        ring = ring.subtracted(circlePath(c + GlintOffset, GlintRadius))
                   .subtracted(circlePath(c - GlintOffset, GlintRadius / 2));
        // Staying 1.5 units inside the opening keeps the tint off the lids.
        ring = ring.intersected(grownPath(eyeOpening(side), -1.5));
        QRadialGradient alpha(c, IrisRadius);
        // The colour gets denser towards the rim. The innermost values fall in the hole for the
        // pupil and never show.
        alpha.setColorAt(0, withAlpha(palette::Sky, 0.62));
        alpha.setColorAt(0.75, withAlpha(palette::Sky, 0.78));
        alpha.setColorAt(1, withAlpha(palette::Sky, 0.95));
        p.setPen(Qt::NoPen);
        p.setBrush(alpha);
        p.drawPath(ring);
    }
}

void drawGhostHead(QPainter& p)
{
    const Tone ghost{QColor(0xfd, 0xec, 0xe4), QColor(0xff, 0xf8, 0xf4), QColor(0xf6, 0xdb, 0xce),
                     QColor(0xe9, 0xc4, 0xb4)};
    // Head and shoulders, so hair that falls behind the shoulders has something to fall behind.
    QPainterPath bust = torsoPath().united(neckPath()).united(armPath(Side::Left)).united(armPath(Side::Right));
    // Keeps only what lies above the waist, so the arms end there too.
    QPainterPath upper;
    upper.addRect(QRectF(0, 0, CanvasWidth, WaistY));
    paintShape(p, bust.intersected(upper), ghost, 3);
    paintShape(p, earPath(Side::Left), ghost, 3);
    paintShape(p, earPath(Side::Right), ghost, 3);
    paintShape(p, headPath(), ghost, 3);
}

} // namespace velmora::art::body

namespace velmora::art {

namespace {

// A picture of the part of the doll canvas centred on `centre`, the size the game expects.
QImage canvasCutout(QSize size, QPointF centre, const Drawing& draw)
{
    QImage image = transparentImage(size.width(), size.height());
    QPainter p;
    beginPainter(p, image);
    // Moves `centre` to the middle of the picture: for a 200 by 100 picture centred on (300, 400)
    // the shift is (-200, -350), which puts that point at (100, 50). Nothing is scaled, so the
    // cutout matches the canvas unit for unit.
    p.translate(size.width() / 2.0 - centre.x(), size.height() / 2.0 - centre.y());
    draw(p);
    return image;
}

} // namespace

void registerBodyPictures(Registry& registry)
{
    // Both skin tones come from the same drawing function, so their outlines coincide and clothes
    // fit either.
    registry[QString(assets::BodyWhite)] = {
        [] { return dollCanvasPicture([](QPainter& p) { body::drawBody(p, palette::SkinLight); }); }};
    registry[QString(assets::BodyBlack)] = {
        [] { return dollCanvasPicture([](QPainter& p) { body::drawBody(p, palette::SkinDark); }); }};
    registry[QString(assets::Eyes)] = {
        [] { return canvasCutout(assets::EyesPictureSize, doll::EyeCentre, body::drawEyes); }};
    registry[QString(assets::ColoredEyes)] = {[] {
        return canvasCutout(assets::ColoredEyesPictureSize, doll::ColouredEyeCentre, body::drawColouredIrises);
    }};
}

} // namespace velmora::art
