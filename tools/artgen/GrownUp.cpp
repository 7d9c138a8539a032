#include "Body.h"
#include "Doll.h"
#include "Landmarks.h"
#include "Lips.h"
#include "Paint.h"
#include "Registry.h"
#include "game/AssetNames.h"
#include "game/ItemCatalogue.h"

#include <cmath>
#include <numbers>

// The grown-up corner's pictures: a golden ring of beads for the hold, a padlock, a round alarm clock and the doll
// asleep under the moon. The same soft, warm style as the icons: shaded fills, dark outlines, white glints.
namespace velmora::art {

namespace {

namespace pal = palette;
constexpr double IconCentre = 64;

QImage iconCanvas(QPainter& p)
{
    QImage image = transparentImage(assets::IconSize.width(), assets::IconSize.height());
    beginPainter(p, image);
    return image;
}

// A ring of golden beads with a hollow middle, so whatever it surrounds shows through.
QImage gateRing()
{
    QPainter p;
    QImage image = iconCanvas(p);
    const QPointF c(IconCentre, IconCentre);
    constexpr double RingRadius = 54;
    constexpr int Beads = 24;
    QPainterPath band = circlePath(c, RingRadius + 6).subtracted(circlePath(c, RingRadius - 6));
    paintShape(p, band, toneOf(pal::Lemon), 2);
    for (int i = 0; i < Beads; ++i) {
        const double angle = 2 * std::numbers::pi * i / Beads;
        const QPointF at(c.x() + RingRadius * std::cos(angle), c.y() + RingRadius * std::sin(angle));
        paintGem(p, at, 7, pal::Gold);
    }
    return image;
}

// A padlock: a silver shackle over a rounded golden body with a keyhole.
QImage gateLock()
{
    QPainter p;
    QImage image = iconCanvas(p);
    QPainterPath shackle;
    shackle.moveTo(40, 62);
    shackle.lineTo(40, 42);
    shackle.cubicTo(40, 12, 88, 12, 88, 42);
    shackle.lineTo(88, 62);
    QPainterPathStroker stroker;
    stroker.setWidth(14);
    stroker.setCapStyle(Qt::RoundCap);
    paintShape(p, stroker.createStroke(shackle).simplified(), toneOf(pal::Silver), 4);
    QPainterPath body;
    body.addRoundedRect(QRectF(22, 56, 84, 62), 16, 16);
    paintShape(p, body, toneOf(pal::Gold), 4);
    QPainterPath keyhole = circlePath({64, 80}, 9);
    QPainterPath slot;
    slot.addRoundedRect(QRectF(60, 82, 8, 22), 4, 4);
    paintShape(p, keyhole.united(slot), toneOf(pal::Ink), 2);
    paintSparkle(p, {34, 66}, 9, QColor(255, 255, 255, 220));
    return image;
}

// A round alarm clock with two bells, its hands at bedtime.
QImage restClock()
{
    QPainter p;
    QImage image = iconCanvas(p);
    const QPointF c(64, 70);
    for (double side : {-1.0, 1.0}) {
        paintShape(p, circlePath({64 + side * 34, 26}, 15), toneOf(pal::Sunny), 3);
        paintLine(p, [&] {
            QPainterPath leg;
            leg.moveTo(64 + side * 28, 106);
            leg.lineTo(64 + side * 38, 122);
            return leg;
        }(), pal::Ink, 6);
    }
    paintShape(p, circlePath(c, 48), toneOf(pal::Sky), 4);
    paintShape(p, circlePath(c, 38), toneOf(pal::Cream), 2);
    for (int hour = 0; hour < 12; ++hour) {
        const double angle = 2 * std::numbers::pi * hour / 12;
        paintGem(p, {c.x() + 31 * std::sin(angle), c.y() - 31 * std::cos(angle)}, hour % 3 == 0 ? 3.5 : 2, pal::Navy);
    }
    QPainterPath hands;
    hands.moveTo(c);
    hands.lineTo(c.x(), c.y() - 26);   // twelve
    hands.moveTo(c);
    hands.lineTo(c.x() - 16, c.y() + 6); // eight
    paintLine(p, hands, pal::Ink, 5);
    paintGem(p, c, 5, pal::HotPink);
    return image;
}

// The doll in her default dress and hairstyle with her eyes shut, a pillow behind her head, the moon and "z z z".
QImage restDoll()
{
    const QSize size = assets::OverlayPictureSize;
    QImage image = transparentImage(size.width(), size.height());
    QPainter p;
    beginPainter(p, image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x3b, 0x3f, 0x8f));
    sky.setColorAt(1, QColor(0x8e, 0x6c, 0xc8));
    QPainterPath card;
    card.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 60, 60);
    p.fillPath(card, sky);
    for (int i = 0; i < 14; ++i)
        paintSparkle(p, {60.0 + (i * 97) % 600, 60.0 + (i * 181) % 330}, 10 + (i % 3) * 6, QColor(255, 250, 220, 220));
    const QPainterPath moon = circlePath({560, 150}, 70).subtracted(circlePath({595, 125}, 62));
    paintShape(p, moon, toneOf(pal::Lemon), 4);
    QPainterPath pillow;
    pillow.addRoundedRect(QRectF(70, 300, 580, 300), 120, 120);
    paintShape(p, pillow, toneOf(pal::Pearl), 5, Pattern::Dots, QColor(0xff, 0xc8, 0xdc), 40);

    const double height = 1000;
    const double scale = height / doll::CanvasHeight;
    p.save();
    p.translate(360, 190);
    p.scale(scale, scale);
    p.translate(-doll::AxisX, 0);
    // Closed eyes: the openings are filled with skin and crossed by a sleepy lid line with lashes.
    for (const QPointF eye : {doll::LeftEye, doll::RightEye}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::SkinLight);
        p.drawEllipse(eye, doll::EyeRadiusX + 4, doll::EyeRadiusY + 4);
    }
    body::drawBody(p, pal::SkinLight);
    for (const QPointF eye : {doll::LeftEye, doll::RightEye}) {
        QPainterPath lid;
        lid.moveTo(eye.x() - doll::EyeRadiusX, eye.y());
        lid.quadTo(eye.x(), eye.y() + doll::EyeRadiusY, eye.x() + doll::EyeRadiusX, eye.y());
        paintLine(p, lid, pal::Ink, 8);
        for (double t : {-0.6, 0.0, 0.6}) {
            QPainterPath lash;
            const QPointF root(eye.x() + t * doll::EyeRadiusX, eye.y() + doll::EyeRadiusY * (0.5 - 0.3 * t * t));
            lash.moveTo(root);
            lash.lineTo(root + QPointF(t * 10, 16));
            paintLine(p, lash, pal::Ink, 5);
        }
    }
    drawDress(p, catalogue::DefaultDress);
    drawHairstyle(p, catalogue::DefaultHairstyle);
    drawLips(p, doll::Mouth, 0, naturalLips(), 0.9);
    p.restore();
    // A blanket over her to the shoulders.
    QPainterPath blanket;
    blanket.moveTo(0, 880);
    blanket.cubicTo(200, 820, 520, 820, 720, 880);
    blanket.lineTo(720, 1280);
    blanket.lineTo(0, 1280);
    blanket.closeSubpath();
    paintShape(p, blanket, toneOf(pal::Lavender), 6, Pattern::Stars, QColor(0xff, 0xf4, 0xc0), 60);
    for (int i = 0; i < 3; ++i) {
        QPainterPath z;
        const double s = 26 + i * 12;
        const QPointF at(470 + i * 60, 420 - i * 80);
        z.moveTo(at);
        z.lineTo(at + QPointF(s, 0));
        z.lineTo(at + QPointF(0, s));
        z.lineTo(at + QPointF(s, s));
        paintLine(p, z, QColor(0xff, 0xff, 0xff), 8);
    }
    return image;
}

} // namespace

void registerGrownUpPictures(Registry& registry)
{
    registry[QString(assets::GateRing)] = {gateRing};
    registry[QString(assets::GateLock)] = {gateLock};
    registry[QString(assets::RestClock)] = {restClock};
    registry[QString(assets::RestDoll)] = {restDoll};
}

} // namespace velmora::art
