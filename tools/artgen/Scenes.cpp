/*
 * Renders four full pictures in code and enters them in the registry under their asset names. Each
 * renderer creates its own image, opens a painter on it and paints back to front, so the order of
 * statements decides what covers what. Small helpers draw the recurring objects, largely by
 * handing paths to paintShape, and Scatter supplies repeatable positions from a generator local to
 * the call. The backgrounds start out opaque white; the about and exit pictures start transparent
 * and share overlayBackdrop and placeDoll. Many coordinates are plain numbers, so a different
 * picture size means revisiting them.
 */
#include "Body.h"
#include "Doll.h"
#include "Landmarks.h"
#include "Lips.h"
#include "Paint.h"
#include "Registry.h"
#include "game/AssetNames.h"
#include "game/ItemCatalogue.h"

#include <QFont>

#include <cmath>
#include <cstdint>
#include <numbers>

// The big pictures: the room behind the doll during play, the festive garden of the start screen, the about picture
// and the picture of the exit question.
namespace velmora::art {

namespace {

namespace pal = palette;
constexpr double Pi = std::numbers::pi;

// A small fixed-seed generator, so scattered confetti lands in the same places on every run.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : m_state(seed) {}
    // Gives a value from 0 up to but not including 1. The state wraps at 32 bits by unsigned
    // arithmetic; the lowest 8 bits, the least random in this kind of generator, are dropped, and
    // the remaining 24 are divided by 2 to the power 24.
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / 16777216.0;
    }
    double between(double a, double b) { return a + (b - a) * next(); }

private:
    // Moves on with each draw, so adding or removing one call shifts everything scattered later
    // from the same generator.
    std::uint32_t m_state;
};

QImage opaqueImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Fades in two steps to nothing at the radius: alpha 0.8 in the middle is 0.36 at 60 percent of
// the way. The painter is left without a pen and with the gradient as brush.
void glow(QPainter& p, QPointF centre, double radius, const QColor& colour, double alpha)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, withAlpha(colour, alpha));
    g.setColorAt(0.6, withAlpha(colour, alpha * 0.45));
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

QPainterPath cloud(QPointF c, double s)
{
    // The parts are united before painting, so the outline runs round the whole cloud and not
    // through it.
    QPainterPath path = ellipsePath(c, s * 1.1, s * 0.5);
    path = path.united(circlePath(c + QPointF(-s * 0.45, -s * 0.25), s * 0.45));
    path = path.united(circlePath(c + QPointF(s * 0.2, -s * 0.45), s * 0.55));
    return path;
}

void balloon(QPainter& p, QPointF c, double r, const QColor& colour)
{
    // String and knot come first so the balloon covers their upper ends. For r = 70 the string
    // starts 80.5 below the centre, at the balloon's lower edge, and ends at 224.
    paintLine(p, smoothOpen({c + QPointF(0, r * 1.15), c + QPointF(r * 0.3, r * 2), c + QPointF(-r * 0.1, r * 3.2)}),
              QColor(0xc0, 0xa0, 0xb8), 3);
    QPainterPath knot;
    knot.moveTo(c + QPointF(0, r * 1.1));
    knot.lineTo(c + QPointF(-r * 0.14, r * 1.3));
    knot.lineTo(c + QPointF(r * 0.14, r * 1.3));
    knot.closeSubpath();
    paintShape(p, knot, toneOf(colour), 3);
    paintShape(p, ellipsePath(c, r, r * 1.15), toneOf(colour), 4);
    paintShape(p, ellipsePath(c + QPointF(-r * 0.35, -r * 0.4), r * 0.18, r * 0.3), {Qt::white, Qt::white, Qt::white, Qt::transparent}, 0);
}

void bunting(QPainter& p, const QPainterPath& string, int flags)
{
    const QColor colours[] = {pal::Pink, pal::Sunny, pal::Mint, pal::Sky, pal::Lavender, pal::Coral};
    paintLine(p, string, QColor(0xb0, 0x80, 0xa0), 4);
    for (int i = 0; i < flags; ++i) {
        // Each flag takes the middle 80 percent of its share of the string, leaving gaps: with
        // nine flags the first spans 0.011 to 0.1 and the next starts at 0.122.
        const QPointF a = string.pointAtPercent((i + 0.1) / flags), b = string.pointAtPercent((i + 0.9) / flags);
        const QPointF tip = (a + b) / 2 + QPointF(0, 70);
        QPainterPath flag;
        flag.moveTo(a);
        flag.lineTo(b);
        flag.lineTo(tip);
        flag.closeSubpath();
        // Six colours and two patterns keep step, so a given colour is either plain or dotted
        // throughout.
        paintShape(p, flag, toneOf(colours[i % 6]), 3, i % 2 ? Pattern::Dots : Pattern::Plain, Qt::white, 22);
    }
}

void confetti(QPainter& p, Scatter& rng, const QRectF& area, int count)
{
    const QColor colours[] = {pal::Pink, pal::Sunny, pal::Mint, pal::Sky, pal::Lavender, pal::Coral, pal::HotPink};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.between(area.left(), area.right()), rng.between(area.top(), area.bottom()));
        // Position and turn apply to one piece; without the restore they would add up from piece
        // to piece.
        p.save();
        p.translate(c);
        p.rotate(rng.between(0, 180));
        p.setBrush(colours[i % 7]);
        // One piece in three is round. Seven colours do not divide by three, so a colour gets both
        // shapes: the first is round at i = 0 and a strip at i = 7.
        if (i % 3 == 0)
            p.drawEllipse(QPointF(0, 0), 7, 7);
        else
            p.drawRoundedRect(QRectF(-10, -4, 20, 8), 3, 3);
        p.restore();
    }
}

QImage playBackground()
{
    const QSize size = assets::BackgroundSize;
    QImage image = opaqueImage(size);
    QPainter p;
    beginPainter(p, image);
    const double w = size.width(), h = size.height(), floorY = 800;
    QLinearGradient wall(0, 0, 0, floorY);
    wall.setColorAt(0, QColor(0xfc, 0xe4, 0xf0));
    wall.setColorAt(1, QColor(0xfb, 0xd6, 0xe6));
    p.fillRect(QRectF(0, 0, w, floorY), wall);
    for (double x = 0; x < w; x += 120)
        p.fillRect(QRectF(x, 0, 60, floorY), QColor(255, 255, 255, 60));
    // Odd rows shift by half of the 120 spacing. The last row lies at y = 735, clear of the floor
    // at 800.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 17; ++c)
            paintShape(p, heartPath({60.0 + c * 120 + (r % 2) * 60, 70.0 + r * 95}, 18),
                       {QColor(0xff, 0xc4, 0xdc, 120), QColor(0xff, 0xc4, 0xdc, 120), QColor(0xff, 0xc4, 0xdc, 120),
                        Qt::transparent}, 0);
    // Floor boards and a skirting board.
    QLinearGradient floor(0, floorY, 0, h);
    floor.setColorAt(0, QColor(0xf0, 0xc8, 0xa8));
    floor.setColorAt(1, QColor(0xe6, 0xb4, 0x92));
    p.fillRect(QRectF(0, floorY, w, h - floorY), floor);
    for (double y = floorY + 40; y < h; y += 60)
        paintLine(p, smoothOpen({{0, y}, {w, y}}), QColor(0xd8, 0xa4, 0x84), 3);
    // The skirting covers y from 776 to 804 and so hides the seam between wall and floor; the line
    // below marks its lower edge.
    p.fillRect(QRectF(0, floorY - 24, w, 28), QColor(0xff, 0xf4, 0xf8));
    paintLine(p, smoothOpen({{0, floorY + 4}, {w, floorY + 4}}), QColor(0xe0, 0xb0, 0xc4), 4);
    // A round rug where the doll stands.
    paintShape(p, ellipsePath({w / 2, 960}, 600, 96), toneOf(pal::Lavender), 5, Pattern::Dots, QColor(255, 255, 255, 160), 50);
    paintOutline(p, ellipsePath({w / 2, 960}, 560, 78), QColor(255, 255, 255, 170), 6);
    // A window with sky and curtains on the left.
    const QRectF window(150, 150, 440, 470);
    QLinearGradient sky(window.topLeft(), window.bottomLeft());
    sky.setColorAt(0, QColor(0x9a, 0xd8, 0xff));
    sky.setColorAt(1, QColor(0xe0, 0xf4, 0xff));
    QPainterPath pane;
    pane.addRoundedRect(window, 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawPath(pane);
    paintShape(p, cloud({300, 300}, 70), toneOf(pal::White), 3);
    paintShape(p, cloud({470, 440}, 55), toneOf(pal::White), 3);
    // Frame and bars come after the clouds, which therefore seem to float outside. The bars cross
    // at 370 and 385, the middle of the pane.
    paintOutline(p, pane, QColor(0xff, 0xff, 0xff), 22);
    paintOutline(p, pane, QColor(0xe0, 0xb0, 0xc8), 4);
    paintLine(p, smoothOpen({{370, 150}, {370, 620}}), Qt::white, 14);
    paintLine(p, smoothOpen({{150, 385}, {590, 385}}), Qt::white, 14);
    for (double side : {0.0, 1.0}) {
        const double x = side == 0 ? 110 : 630;
        // Turns the curtain's waist and its tie towards the window from either side: the tie sits
        // at 140 on the left and 600 on the right.
        const double dir = side == 0 ? 1 : -1;
        QPainterPath curtain = smoothClosed({{x - 50, 110}, {x + 50, 110}, {x + 40 + dir * 60, 420}, {x + 30, 700},
                                             {x - 40, 700}, {x - 30 + dir * 40, 430}});
        paintShape(p, curtain, toneOf(pal::Pink), 4, Pattern::Stripes, QColor(255, 255, 255, 90), 40);
        paintShape(p, ellipsePath({x + dir * 30, 430}, 34, 14), toneOf(pal::HotPink), 3);
    }
    // Painted after the curtains: the rod spans y from 96 to 118 and covers their top edges at
    // 110.
    paintShape(p, QPainterPath([] {
                   QPainterPath rod;
                   rod.addRoundedRect(QRectF(40, 96, 660, 22), 11, 11);
                   return rod;
               }()),
               toneOf(pal::Gold), 3);
    // A mirror and a plant on the right.
    const QPainterPath mirror = ellipsePath({1560, 360}, 150, 200);
    // The frame is a full gold ellipse 22 larger than the glass; the glass painted over it leaves
    // just the rim.
    paintShape(p, grownPath(mirror, 22), toneOf(pal::Gold), 4);
    QLinearGradient glass(1420, 180, 1700, 560);
    glass.setColorAt(0, QColor(0xe8, 0xf6, 0xff));
    glass.setColorAt(1, QColor(0xc4, 0xe0, 0xf4));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawPath(mirror);
    paintLine(p, smoothOpen({{1480, 260}, {1530, 210}}), QColor(255, 255, 255, 200), 14);
    paintLine(p, smoothOpen({{1470, 320}, {1560, 230}}), QColor(255, 255, 255, 160), 10);
    for (int i = 0; i < 6; ++i) {
        QTransform t;
        t.translate(1750, 700);
        // Six leaves fan out from -70 to 70 degrees. Each ellipse touches the origin with its
        // lower end, so it turns about the pot's rim at (1750, 700), and the pot painted next
        // hides the joint.
        t.rotate(-70 + i * 28);
        paintShape(p, t.map(ellipsePath({0, -80}, 26, 80)), toneOf(pal::Green), 3);
    }
    QPainterPath pot;
    pot.moveTo(1680, 700);
    pot.lineTo(1820, 700);
    pot.lineTo(1800, 820);
    pot.lineTo(1700, 820);
    pot.closeSubpath();
    paintShape(p, pot, toneOf(pal::Coral), 4);
    // Lighter in the middle, where the doll stands.
    glow(p, {w / 2, 560}, 760, Qt::white, 0.7);
    return image;
}

QImage startBackground()
{
    const QSize size = assets::BackgroundSize;
    QImage image = opaqueImage(size);
    QPainter p;
    beginPainter(p, image);
    const double w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0xa8, 0xdc, 0xff));
    sky.setColorAt(0.7, QColor(0xff, 0xe8, 0xf4));
    p.fillRect(QRectF(0, 0, w, h), sky);
    // A soft sunburst behind the middle.
    const QPointF centre(w / 2, 560);
    for (int i = 0; i < 24; ++i) {
        QPainterPath ray;
        // Rays start 15 degrees apart and are 7.5 wide, so light and gap are equal.
        const double a = i * 2 * Pi / 24, b = a + Pi / 24;
        ray.moveTo(centre);
        ray.lineTo(centre + QPointF(std::cos(a), std::sin(a)) * 1400);
        ray.lineTo(centre + QPointF(std::cos(b), std::sin(b)) * 1400);
        ray.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawPath(ray);
    }
    paintShape(p, cloud({260, 220}, 110), toneOf(pal::White), 4);
    paintShape(p, cloud({1660, 170}, 90), toneOf(pal::White), 4);
    paintShape(p, cloud({1400, 330}, 60), toneOf(pal::White), 3);
    // Hills with flowers.
    QPainterPath back;
    back.moveTo(0, 800);
    back.cubicTo(400, 680, 700, 760, 1000, 780);
    back.cubicTo(1300, 800, 1600, 660, w, 760);
    back.lineTo(w, h);
    back.lineTo(0, h);
    back.closeSubpath();
    // The nearer hill is painted after this one and covers its lower part.
    paintShape(p, back, toneOf(QColor(0x9a, 0xe0, 0x8c)), 4);
    QPainterPath front;
    front.moveTo(0, 900);
    front.cubicTo(500, 820, 1300, 840, w, 900);
    front.lineTo(w, h);
    front.lineTo(0, h);
    front.closeSubpath();
    paintShape(p, front, toneOf(QColor(0x7c, 0xd0, 0x78)), 4);
    // Flowers and confetti draw from this one generator in turn, so changing the number of
    // flowers, at three draws each, also moves the confetti.
    Scatter rng(20240611);
    const QColor petals[] = {pal::White, pal::Pink, pal::Sunny, pal::Lavender};
    for (int i = 0; i < 60; ++i) {
        // The front hill's edge stays at or above y = 900, so flower centres from 920 down stand
        // on the grass.
        const QPointF c(rng.between(20, w - 20), rng.between(920, h - 20));
        paintShape(p, flowerPath(c, rng.between(12, 22), 5), toneOf(petals[i % 4]), 2);
        paintShape(p, circlePath(c, 5), toneOf(pal::Sunny), 1.5);
    }
    // Balloons on both sides, bunting across the top.
    const struct {
        double x, y, r;
        QColor colour;
    } balloons[] = {{150, 480, 70, pal::HotPink}, {260, 400, 62, pal::Sky},    {230, 560, 56, pal::Sunny},
                    {1700, 460, 70, pal::Lavender}, {1800, 380, 60, pal::Coral}, {1630, 560, 56, pal::Mint}};
    for (const auto& b : balloons)
        balloon(p, {b.x, b.y}, b.r, b.colour);
    QPainterPath left;
    // The outer ends lie 20 beyond the picture's sides, and the two strings overlap between x =
    // 940 and 980 so no gap shows where they meet.
    left.moveTo(-20, 40);
    left.quadTo(480, 220, 980, 50);
    QPainterPath right;
    right.moveTo(940, 50);
    right.quadTo(1440, 220, w + 20, 40);
    bunting(p, left, 9);
    bunting(p, right, 9);
    confetti(p, rng, QRectF(0, 0, w, 800), 140);
    // Laid over the confetti and balloons to soften whatever lies near the middle; the sparkles
    // follow so they stay on top.
    glow(p, centre, 620, Qt::white, 0.75);
    for (const QPointF s : {QPointF(700, 300), QPointF(1220, 260), QPointF(820, 820), QPointF(1120, 760)})
        paintSparkle(p, s, 60, Qt::white);
    return image;
}

// The doll in her default clothes, for the about and exit pictures.
void drawDefaultDoll(QPainter& p)
{
    // Each call paints over the ones before, so the order is part of the picture: the eyes go
    // under the body, the lips over everything.
    body::drawEyes(p);
    body::drawBody(p, pal::SkinLight);
    drawDress(p, catalogue::DefaultDress);
    drawHairstyle(p, catalogue::DefaultHairstyle);
    drawLips(p, doll::Mouth, 0, naturalLips(), 1.1);
}

// Puts the top middle of the doll's canvas at centreTop and scales the whole canvas, margins
// included, to the given height. Her centre line lands on centreTop's x.
void placeDoll(QPainter& p, QPointF centreTop, double height)
{
    const double scale = height / doll::CanvasHeight;
    p.save();
    // The calls reach a point in reverse: first the centre line moves to x = 0, then the scale
    // applies, then the shift to centreTop. Any other order would scale the offsets too.
    p.translate(centreTop);
    p.scale(scale, scale);
    p.translate(-doll::AxisX, 0);
    drawDefaultDoll(p);
    p.restore();
}

void overlayBackdrop(QPainter& p, const QColor& top, const QColor& bottom)
{
    const QSize size = assets::OverlayPictureSize;
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), g);
    // The fixed seed gives both overlay pictures the same arrangement; odd numbers become
    // sparkles, even ones hearts.
    Scatter rng(7);
    for (int i = 0; i < 26; ++i) {
        const QPointF c(rng.between(20, size.width() - 20), rng.between(20, size.height() - 20));
        if (i % 2)
            paintSparkle(p, c, rng.between(18, 40), QColor(255, 255, 255, 200));
        else
            paintShape(p, heartPath(c, rng.between(16, 30)), {QColor(255, 255, 255, 120), QColor(255, 255, 255, 120),
                                                               QColor(255, 255, 255, 120), Qt::transparent}, 0);
    }
}

QPainterPath textPath(const QString& text, int pixelSize, QPointF centre, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centres the letters by their actual outline instead of the baseline they were laid out on,
    // so the given point is the middle of what is seen.
    const QRectF box = path.boundingRect();
    return path.translated(centre - box.center());
}

void paintTitle(QPainter& p, const QPainterPath& text)
{
    // The wide white stroke goes first: the fill covers its inner half, leaving a halo of 11
    // around the letters. The thin dark edge comes last to stay crisp.
    paintOutline(p, text, Qt::white, 22);
    QLinearGradient fill(text.boundingRect().topLeft(), text.boundingRect().bottomLeft());
    fill.setColorAt(0, pal::HotPink);
    fill.setColorAt(1, pal::Purple);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(text);
    p.restore();
    paintOutline(p, text, QColor(0x7a, 0x2a, 0x7a), 4);
}

QImage aboutPicture()
{
    QImage image = transparentImage(assets::OverlayPictureSize.width(), assets::OverlayPictureSize.height());
    QPainter p;
    beginPainter(p, image);
    overlayBackdrop(p, QColor(0xe8, 0xdc, 0xff), QColor(0xff, 0xdc, 0xec));
    paintTitle(p, textPath(QStringLiteral("Velmora"), 150, {360, 190}, true));
    // The glow's centre is the middle of the doll's canvas, which runs from y = 320 to 1080.
    glow(p, {360, 700}, 330, Qt::white, 0.8);
    placeDoll(p, {360, 320}, 760);
    // The line above the studio's name ("a dress-up game by") is the game's own text, in the player's language.
    const QPainterPath studio = textPath(QStringLiteral("Brannock Games"), 56, {360, 1196}, true);
    p.setPen(Qt::NoPen);
    // Halo before letters, as in paintTitle. paintOutline restores the painter, so the empty pen
    // set above still holds for the fill.
    paintOutline(p, studio, Qt::white, 10);
    p.setBrush(QColor(0x8a, 0x3a, 0x9a));
    p.drawPath(studio);
    return image;
}

QImage exitPicture()
{
    QImage image = transparentImage(assets::OverlayPictureSize.width(), assets::OverlayPictureSize.height());
    QPainter p;
    beginPainter(p, image);
    overlayBackdrop(p, QColor(0xdc, 0xf0, 0xff), QColor(0xff, 0xe4, 0xf0));
    // An open door with warm light behind it.
    const QRectF frame(400, 470, 210, 470);
    const double archRadius = frame.width() / 2;
    QPainterPath opening;
    opening.moveTo(frame.bottomLeft());
    opening.lineTo(frame.left(), frame.top() + archRadius);
    // From the left end of the arch, half a turn clockwise over the top to the right end. The
    // radius is half the width, 105, so the arc meets both side walls at y = 575.
    opening.arcTo(QRectF(frame.left(), frame.top(), frame.width(), 2 * archRadius), 180, -180);
    opening.lineTo(frame.bottomRight());
    opening.closeSubpath();
    QLinearGradient light(frame.topLeft(), frame.bottomLeft());
    light.setColorAt(0, QColor(0xff, 0xf2, 0xb0));
    light.setColorAt(1, QColor(0xff, 0xd8, 0x80));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(opening);
    paintOutline(p, opening, toneOf(pal::Coral).outline, 14);
    QPainterPath door;
    // The leaf hangs on the opening's right side. Its free edge reaches 30 further up and down,
    // 425 tall against 365 at the hinge, which makes it seem to swing towards the viewer.
    door.moveTo(frame.right(), frame.top() + archRadius);
    door.lineTo(frame.right() + 80, frame.top() + archRadius - 30);
    door.lineTo(frame.right() + 80, frame.bottom() + 30);
    door.lineTo(frame.right(), frame.bottom());
    door.closeSubpath();
    paintShape(p, door, toneOf(pal::Coral), 5);
    paintShape(p, circlePath({frame.right() + 60, frame.center().y() + 70}, 10), toneOf(pal::Gold), 3);
    placeDoll(p, {200, 430}, 560);
    // A speech bubble with a big question mark.
    QPainterPath bubble = ellipsePath({360, 230}, 200, 150);
    QPainterPath tail;
    tail.moveTo(250, 330);
    tail.lineTo(210, 440);
    tail.lineTo(320, 360);
    tail.closeSubpath();
    // United so that a single outline surrounds bubble and tail. The tail's tip at (210, 440)
    // points to the top of the doll's canvas at (200, 430).
    bubble = bubble.united(tail);
    paintShape(p, bubble, toneOf(pal::White), 6);
    QPainterPath question;
    question.moveTo(310, 180);
    question.cubicTo(310, 110, 410, 110, 410, 180);
    question.cubicTo(410, 230, 360, 230, 360, 270);
    QPainterPathStroker stroker;
    stroker.setWidth(34);
    stroker.setCapStyle(Qt::RoundCap);
    // Turns the open curve into an area that paintShape can fill, shade and outline. The stroke's
    // round end stops near y = 287 and the dot starts at 305, so they stay apart.
    const QPainterPath mark = stroker.createStroke(question).united(circlePath({360, 325}, 20)).simplified();
    paintShape(p, mark, toneOf(pal::HotPink), 5);
    // A waving hand beside the question: bye-bye?
    const Tone skin = toneOf(QColor(0xff, 0xe0, 0xcc));
    QPainterPath hand = ellipsePath({590, 150}, 44, 50);
    for (int i = 0; i < 4; ++i)
        hand = hand.united(limbPath({560.0 + i * 20, 130}, {548.0 + i * 26, 76.0 + std::abs(i - 1.5) * 8}, 20, 18));
    hand = hand.united(limbPath({556, 170}, {520, 140}, 22, 20));
    paintShape(p, hand, skin, 4);
    for (double r : {70.0, 90.0}) {
        QPainterPath wave;
        // Places the start on the arc itself; otherwise arcTo would first draw a line from the
        // path's origin.
        wave.arcMoveTo(QRectF(590 - r, 140 - r, 2 * r, 2 * r), 20);
        wave.arcTo(QRectF(590 - r, 140 - r, 2 * r, 2 * r), 20, 40);
        paintLine(p, wave, pal::Sky, 6);
    }
    return image;
}

} // namespace

void registerScenePictures(Registry& registry)
{
    registry[QString(assets::Background)] = {playBackground};
    registry[QString(assets::BackgroundStart)] = {startBackground};
    // Flagged for the main thread because textPath lays out text with a font. The exit picture's
    // question mark is drawn from curves and needs no such flag.
    registry[QString(assets::AboutPicture)] = {aboutPicture, true};
    registry[QString(assets::ExitPicture)] = {exitPicture};
}

} // namespace velmora::art
