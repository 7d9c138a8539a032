/*
 * Paints the round buttons and registers each under its asset name as a function that paints it
 * when called; registering paints nothing. icon() does the common work: shadow, shaded disc, rim
 * and shine, then the symbol function it was given, then the slash if asked for. The symbol
 * functions share fixed coordinates with the button's middle at (64, 64) and get their colours
 * through an Ink. Many of them join or cut paths into one area and hand it to paintSymbol, which
 * adds a soft shadow and the outline.
 */
#include "Cards.h"
#include "Paint.h"
#include "Registry.h"
#include "game/AssetNames.h"

#include <cmath>

// Round buttons with one clear white symbol each. An "off" state is the same button in grey, so on and off differ at
// a glance; sound and camera off also get a slash.
namespace velmora::art {

namespace {

namespace pal = palette;
// The disc spans 7 to 121 on both axes. The symbols write 64 as a plain number, so changing Centre
// would move the button but not its symbol.
constexpr double Centre = 64;
constexpr double Radius = 57;
const QColor OffGrey{0xb8, 0xb2, 0xbe};
const QColor SymbolWhite{0xff, 0xff, 0xff};

// What a symbol is drawn with: its fill, its outline and the button colour for cut-outs.
struct Ink {
    QColor fill;
    QColor line;
    QColor button;
    // Read by the hair, eyes and skin symbols, which have colours of their own and must pick greys
    // when off; the others follow fill and line.
    bool on;
};

using Symbol = std::function<void(QPainter&, const Ink&)>;

void paintSymbol(QPainter& p, const QPainterPath& path, const Ink& ink)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(path.translated(0, 3));
    p.restore();
    paintShape(p, path, {ink.fill, ink.fill, ink.fill.darker(104), ink.line}, 3);
}

QPainterPath rounded(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Turns a line into an area of the given full width, so that it can be united with or cut from
// other shapes. simplified() merges overlaps; without it the edges inside a crossing, as in
// cross(), would be outlined too.
QPainterPath stroke(const QPainterPath& line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

QImage icon(const QColor& colour, bool on, const Symbol& symbol, bool slash = false)
{
    QImage image = transparentImage(assets::IconSize.width(), assets::IconSize.height());
    QPainter p;
    beginPainter(p, image);
    // The colour passed in has no effect when on is false: disc and outline then both derive from
    // OffGrey.
    const QColor base = on ? colour : OffGrey;
    const Tone tone = toneOf(base);
    const QPointF c(Centre, Centre);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x30, 0x50, 50));
    p.drawEllipse(c + QPointF(0, 4), Radius, Radius);
    // The light sits 30 units from the middle, up and to the left. The gradient reaches 57 * 1.5 =
    // 85.5 and the far rim is 30 + 57 = 87 away, so only that edge gets the full dark tone.
    QRadialGradient fill(c + QPointF(-18, -24), Radius * 1.5);
    fill.setColorAt(0, tone.light);
    fill.setColorAt(0.55, tone.base);
    fill.setColorAt(1, tone.dark);
    p.setBrush(fill);
    p.drawEllipse(c, Radius, Radius);
    paintOutline(p, circlePath(c, Radius), tone.outline, 4);
    QPainterPath shine;
    // Without arcMoveTo, arcTo would first draw a line from (0, 0). The negative sweep runs
    // clockwise, from 150 to 95 degrees, along the upper left.
    shine.arcMoveTo(QRectF(c.x() - Radius + 9, c.y() - Radius + 9, 2 * (Radius - 9), 2 * (Radius - 9)), 150);
    shine.arcTo(QRectF(c.x() - Radius + 9, c.y() - Radius + 9, 2 * (Radius - 9), 2 * (Radius - 9)), 150, -55);
    paintLine(p, shine, QColor(255, 255, 255, 150), 6);
    const Ink ink{on ? SymbolWhite : QColor(0xf4, 0xf2, 0xf6), tone.outline, base, on};
    symbol(p, ink);
    // Painted last to cross the symbol. Each end lies about 51 from the middle and the round cap
    // adds 6, which just reaches the rim at 57.
    if (slash) {
        QPainterPath line;
        line.moveTo(c + QPointF(-36, -36));
        line.lineTo(c + QPointF(36, 36));
        paintSymbol(p, stroke(line, 12), {pal::Red, pal::Red.darker(150), base, on});
    }
    return image;
}

// ---- symbols ----

void info(QPainter& p, const Ink& ink)
{
    QPainterPath i = circlePath({64, 36}, 10).united(rounded({55, 54, 18, 44}, 9));
    paintSymbol(p, i, ink);
}

void shield(QPainter& p, const Ink& ink)
{
    QPainterPath s;
    s.moveTo(64, 24);
    s.cubicTo(78, 32, 92, 34, 98, 34);
    s.cubicTo(98, 70, 86, 92, 64, 106);
    s.cubicTo(42, 92, 30, 70, 30, 34);
    s.cubicTo(36, 34, 50, 32, 64, 24);
    s.closeSubpath();
    QPainterPath hole = circlePath({64, 58}, 9);
    QPainterPath slot;
    slot.moveTo(58, 62);
    slot.lineTo(70, 62);
    slot.lineTo(67, 84);
    slot.lineTo(61, 84);
    slot.closeSubpath();
    paintSymbol(p, s.subtracted(hole.united(slot)), ink);
}

void gear(QPainter& p, const Ink& ink)
{
    QPainterPath g = circlePath({64, 64}, 28);
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(64, 64);
        t.rotate(i * 45);
        // Each tooth is laid out above (0, 0), from 42 to 20 out, then turned and moved. Its foot
        // lies inside the disc of radius 28, so the union leaves no gap.
        g = g.united(t.map(rounded({-9, -42, 18, 22}, 5)));
    }
    paintSymbol(p, g.subtracted(circlePath({64, 64}, 12)), ink);
}

void wand(QPainter& p, const Ink& ink)
{
    QPainterPath stick;
    stick.moveTo(34, 98);
    stick.lineTo(74, 58);
    paintSymbol(p, stroke(stick, 12).united(starPath({82, 48}, 26, 11, 5, -80)), ink);
    paintSparkle(p, {40, 42}, 20, ink.fill);
    paintSparkle(p, {98, 86}, 16, ink.fill);
}

void cross(QPainter& p, const Ink& ink)
{
    QPainterPath x;
    x.moveTo(40, 40);
    x.lineTo(88, 88);
    x.moveTo(88, 40);
    x.lineTo(40, 88);
    paintSymbol(p, stroke(x, 18), ink);
}

void tick(QPainter& p, const Ink& ink)
{
    QPainterPath t;
    t.moveTo(36, 66);
    t.lineTo(56, 86);
    t.lineTo(94, 42);
    paintSymbol(p, stroke(t, 18), ink);
}

QPainterPath cameraBody(double scale = 1.0, QPointF at = {64, 68})
{
    QTransform t;
    t.translate(at.x(), at.y());
    t.scale(scale, scale);
    QPainterPath body = rounded({-36, -22, 72, 48}, 12).united(rounded({-14, -32, 28, 16}, 5));
    // The lens hole, at (0, 2) here, lands at (64, 70) with the default arguments. camera() puts
    // its dot at that fixed point, so the two must change together.
    return t.map(body.subtracted(circlePath({0, 2}, 15)));
}

void camera(QPainter& p, const Ink& ink)
{
    paintSymbol(p, cameraBody(), ink);
    paintShape(p, circlePath({64, 70}, 7), {ink.fill, ink.fill, ink.fill, ink.line}, 2);
}

void shutter(QPainter& p, const Ink& ink)
{
    paintSymbol(p, circlePath({64, 64}, 38).subtracted(circlePath({64, 64}, 31)), ink);
    paintSymbol(p, circlePath({64, 64}, 24), ink);
}

void frontCamera(QPainter& p, const Ink& ink)
{
    // A smiling face: the camera that looks at the player.
    QPainterPath face = circlePath({64, 64}, 36);
    face = face.subtracted(circlePath({52, 56}, 5)).subtracted(circlePath({76, 56}, 5));
    QPainterPath smile;
    smile.moveTo(48, 72);
    smile.quadTo(64, 88, 80, 72);
    // The smile has to be an area before it is cut out: a bare curve would count as closed, and
    // everything between it and its chord would go.
    face = face.subtracted(stroke(smile, 6));
    paintSymbol(p, face, ink);
}

void backCamera(QPainter& p, const Ink& ink)
{
    // Hills and a sun: the camera that looks at the world.
    QPainterPath hills;
    hills.moveTo(26, 92);
    hills.lineTo(50, 56);
    hills.lineTo(66, 76);
    hills.lineTo(80, 60);
    hills.lineTo(102, 92);
    hills.closeSubpath();
    paintSymbol(p, grownPath(hills, 3).united(circlePath({86, 38}, 11)), ink);
}

void resolutions(QPainter& p, const Ink& ink)
{
    QPainterPath frames;
    for (int i = 0; i < 3; ++i) {
        // Half widths of 14, 25 and 36, with three quarters of that in height, give nested 4:3
        // frames. They are stroked before uniting, since as filled areas the largest would swallow
        // the others.
        const double s = 14 + i * 11;
        frames = frames.united(stroke(rounded({64 - s, 64 - s * 0.75, 2 * s, 1.5 * s}, 4), 6));
    }
    paintSymbol(p, frames, ink);
}

QPainterPath headShape()
{
    return circlePath({64, 68}, 24);
}

void colouredHair(QPainter& p, const Ink& ink)
{
    QPainterPath hair = smoothClosed({{64, 24}, {96, 36}, {104, 74}, {98, 104}, {84, 100}, {86, 62}, {64, 50},
                                      {42, 62}, {44, 100}, {30, 104}, {24, 74}, {32, 36}});
    paintSymbol(p, headShape(), ink);
    // The switched-on hair needs a gradient, which an Ink cannot carry, so it is filled and
    // outlined by hand and gets no shadow of its own.
    if (ink.on) {
        QLinearGradient rainbow(30, 30, 100, 100);
        rainbow.setColorAt(0, pal::HotPink);
        rainbow.setColorAt(0.35, pal::Sunny);
        rainbow.setColorAt(0.7, pal::Mint);
        rainbow.setColorAt(1, pal::Purple);
        p.setPen(Qt::NoPen);
        p.setBrush(rainbow);
        p.drawPath(hair);
        paintOutline(p, hair, ink.line, 3);
    } else {
        paintSymbol(p, hair, {QColor(0x9a, 0x94, 0xa0), ink.line, ink.button, false});
    }
}

void colouredEyes(QPainter& p, const Ink& ink)
{
    QPainterPath eye;
    eye.moveTo(22, 64);
    // A quadratic curve goes only halfway to its control point: from 64 towards 20 it peaks at 42,
    // and the lower lid at 86. The iris of radius 20 covers 44 to 84 and so just fits.
    eye.quadTo(64, 20, 106, 64);
    eye.quadTo(64, 108, 22, 64);
    eye.closeSubpath();
    paintSymbol(p, eye, ink);
    QRadialGradient iris(64, 64, 22);
    iris.setColorAt(0, ink.on ? pal::Mint : QColor(0xc8, 0xc4, 0xcc));
    iris.setColorAt(1, ink.on ? pal::Blue : QColor(0x8a, 0x86, 0x90));
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(QPointF(64, 64), 20, 20);
    p.setBrush(pal::Ink);
    p.drawEllipse(QPointF(64, 64), 9, 9);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(58, 58), 5, 5);
}

void colouredSkin(QPainter& p, const Ink& ink)
{
    const QPainterPath face = circlePath({64, 64}, 36);
    paintSymbol(p, face, ink);
    p.save();
    // Trims the two rectangles, which meet at x 64, to the round face.
    p.setClipPath(face);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.on ? pal::SkinLight : QColor(0xe8, 0xe4, 0xea));
    p.drawRect(QRectF(28, 28, 36, 72));
    p.setBrush(ink.on ? pal::SkinDark : QColor(0x8e, 0x88, 0x94));
    p.drawRect(QRectF(64, 28, 36, 72));
    p.restore();
    // The halves cover the inner part of the outline, so it is painted again, with the clip lifted
    // because its outer part lies beyond the face.
    paintOutline(p, face, ink.line, 3);
    paintSparkle(p, {96, 30}, 24, ink.fill);
}

QPainterPath speaker()
{
    QPainterPath s;
    s.moveTo(26, 52);
    s.lineTo(42, 52);
    s.lineTo(62, 34);
    s.lineTo(62, 94);
    s.lineTo(42, 76);
    s.lineTo(26, 76);
    s.closeSubpath();
    return grownPath(s, 3);
}

void soundOn(QPainter& p, const Ink& ink)
{
    QPainterPath waves;
    for (double r : {16.0, 30.0}) {
        // Each arcMoveTo begins a new wave, running from 45 to -45 degrees on the right. With a
        // width of 8 the waves cover 12 to 20 and 26 to 34, leaving a gap of 6.
        waves.arcMoveTo(QRectF(62 - r, 64 - r, 2 * r, 2 * r), 45);
        waves.arcTo(QRectF(62 - r, 64 - r, 2 * r, 2 * r), 45, -90);
    }
    paintSymbol(p, speaker().united(stroke(waves, 8)), ink);
}

void soundOff(QPainter& p, const Ink& ink)
{
    paintSymbol(p, speaker(), ink);
}

void music(QPainter& p, const Ink& ink)
{
    QPainterPath notes = ellipsePath({44, 90}, 13, 10).united(ellipsePath({86, 82}, 13, 10));
    notes = notes.united(rounded({51, 34, 8, 58}, 3)).united(rounded({93, 26, 8, 58}, 3));
    QPainterPath beam;
    beam.moveTo(51, 34);
    beam.lineTo(101, 24);
    beam.lineTo(101, 40);
    beam.lineTo(51, 50);
    beam.closeSubpath();
    paintSymbol(p, notes.united(beam), ink);
}

void effects(QPainter& p, const Ink& ink)
{
    paintSymbol(p, speaker().translated(-6, 0), ink);
    paintSymbol(p, starPath({88, 50}, 20, 9), ink);
    paintSparkle(p, {96, 90}, 20, ink.fill);
}

// A big round arrow turning back (to the left) or forward (to the right), its head at the top.
QPainterPath turningArrow(bool back)
{
    QPainterPath arc;
    const QRectF ring(34, 38, 60, 60);
    arc.arcMoveTo(ring, -30);
    arc.arcTo(ring, -30, 220);
    QPainterPath head;
    head.moveTo(22, 46);
    head.lineTo(56, 30);
    head.lineTo(50, 68);
    head.closeSubpath();
    QPainterPath arrow = stroke(arc, 14).united(grownPath(head, 2));
    if (back)
        return arrow;
    QTransform mirror;
    // Maps x to 128 - x, so 22 goes to 106 and the middle stays at 64. The forward arrow is only
    // this mirror image: edits to the shape change both.
    mirror.translate(128, 0);
    mirror.scale(-1, 1);
    return mirror.map(arrow);
}

void undoArrow(QPainter& p, const Ink& ink)
{
    paintSymbol(p, turningArrow(true), ink);
}

void redoArrow(QPainter& p, const Ink& ink)
{
    paintSymbol(p, turningArrow(false), ink);
}

// A die tipped on its corner, showing five, with a sparkle of surprise.
void die(QPainter& p, const Ink& ink)
{
    QTransform tilt;
    tilt.translate(62, 66);
    tilt.rotate(-14);
    QPainterPath face = tilt.map(rounded({-32, -32, 64, 64}, 14));
    for (const QPointF pip : {QPointF(-16, -16), QPointF(16, -16), QPointF(0, 0), QPointF(-16, 16), QPointF(16, 16)})
        face = face.subtracted(tilt.map(circlePath(pip, 7)));
    paintSymbol(p, face, ink);
    paintSparkle(p, {100, 28}, 22, ink.fill);
}

// A framed picture of a hill under the sun, with an arrow going down into it: this picture is kept.
QPainterPath framedPicture(QRectF frame)
{
    QPainterPath picture = rounded(frame, 8);
    const QRectF inside = frame.adjusted(8, 8, -8, -8);
    QPainterPath hill;
    hill.moveTo(inside.bottomLeft());
    hill.quadTo(inside.left() + inside.width() * 0.35, inside.top() + inside.height() * 0.2,
        inside.left() + inside.width() * 0.65, inside.bottom() - inside.height() * 0.35);
    hill.quadTo(inside.right() - inside.width() * 0.1, inside.bottom() - inside.height() * 0.55, inside.right(),
        inside.bottom() - inside.height() * 0.4);
    hill.lineTo(inside.bottomRight());
    hill.closeSubpath();
    QPainterPath window = rounded(inside, 4).subtracted(hill);
    // Takes out the sky, less the sun, so that frame, hill and sun stay solid. The border is 8 on
    // each side, so a frame must be well over 16 each way to keep a window.
    return picture.subtracted(window.subtracted(circlePath(inside.topRight() + QPointF(-12, 12), 7)));
}

void savePicture(QPainter& p, const Ink& ink)
{
    QPainterPath arrow;
    arrow.moveTo(64, 20);
    arrow.lineTo(64, 52);
    QPainterPath head;
    head.moveTo(50, 40);
    head.lineTo(64, 54);
    head.lineTo(78, 40);
    // The head's tip at y 54 plus half the width of 12 reaches 60, past the frame's top at 58, so
    // arrow and picture join under one outline.
    paintSymbol(p, framedPicture({30, 58, 68, 48}).united(stroke(arrow, 12)).united(stroke(head, 12)), ink);
}

// Three pictures fanned out like cards.
void gallery(QPainter& p, const Ink& ink)
{
    for (const double angle : {-16.0, 0.0, 16.0}) {
        QTransform turn;
        turn.translate(64, 70);
        turn.rotate(angle);
        // Painted one by one rather than united, so that each card keeps its own outline and
        // shadow and overlaps the one before.
        paintSymbol(p, turn.map(framedPicture({-30, -26, 60, 50})), ink);
    }
}

// A bin with a lid and three grooves.
void bin(QPainter& p, const Ink& ink)
{
    QPainterPath body;
    body.moveTo(40, 46);
    body.lineTo(88, 46);
    body.lineTo(82, 104);
    body.lineTo(46, 104);
    body.closeSubpath();
    for (const double x : {52.0, 64.0, 76.0})
        body = body.subtracted(rounded({x - 3, 56, 6, 40}, 3));
    // The lid ends at y 42 and the body starts at 46, so the button shows between them; the handle
    // reaches down to 36 and joins the lid.
    paintSymbol(p, body.united(rounded({32, 32, 64, 10}, 5)).united(rounded({54, 22, 20, 14}, 5)), ink);
}

} // namespace

void registerIconPictures(Registry& registry)
{
    const auto add = [&registry](QLatin1StringView name, const QColor& colour, bool on, Symbol symbol, bool slash = false) {
        // The copies made by [=] are needed: colour is a reference, in places to a temporary that
        // is gone once the call is over, while the painting happens later.
        registry[QString(name)] = {[=] { return icon(colour, on, symbol, slash); }};
    };
    add(assets::AboutIcon, pal::Sky, true, info);
    add(assets::PrivacyIcon, pal::Teal, true, shield);
    add(assets::SettingsIcon, pal::Purple, true, gear);
    add(assets::ToolsIconClosed, pal::HotPink, true, wand);
    add(assets::ToolsIconOpen, pal::HotPink, true, cross);
    add(assets::CameraIconOn, pal::Blue, true, camera);
    add(assets::CameraIconOff, pal::Blue, false, camera, true);
    add(assets::CameraPhotoIcon, pal::Coral, true, shutter);
    add(assets::CameraFrontIcon, pal::Teal, true, frontCamera);
    add(assets::CameraBackIcon, pal::Green, true, backCamera);
    add(assets::CameraResolutionsIcon, QColor(0xf0, 0xa0, 0x2a), true, resolutions);
    add(assets::ColoredHairOnIcon, pal::Pink, true, colouredHair);
    add(assets::ColoredHairOffIcon, pal::Pink, false, colouredHair);
    add(assets::ColoredEyesOnIcon, pal::Sky, true, colouredEyes);
    add(assets::ColoredEyesOffIcon, pal::Sky, false, colouredEyes);
    add(assets::ColoredSkinOnIcon, pal::Coral, true, colouredSkin);
    add(assets::ColoredSkinOffIcon, pal::Coral, false, colouredSkin);
    add(assets::SoundOnIcon, pal::Green, true, soundOn);
    add(assets::SoundOffIcon, pal::Green, false, soundOff, true);
    add(assets::MusicVolumeIcon, pal::Lavender, true, music);
    add(assets::SoundEffectsVolumeIcon, pal::Sky, true, effects);
    add(assets::AnswerYesIcon, pal::Green, true, tick);
    add(assets::AnswerNoIcon, pal::Red, true, cross);
    add(assets::UndoIcon, pal::Sky, true, undoArrow);
    add(assets::RedoIcon, pal::Sky, true, redoArrow);
    add(assets::DiceIcon, pal::Purple, true, die);
    add(assets::SavePictureIcon, pal::Coral, true, savePicture);
    add(assets::GalleryIcon, pal::Teal, true, gallery);
    add(assets::DeletePictureIcon, pal::Red, true, bin);
}

} // namespace velmora::art
