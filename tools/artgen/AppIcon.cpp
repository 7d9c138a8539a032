#include "AppIcon.h"

#include "Lips.h"
#include "Paint.h"

namespace velmora::art {

namespace {

// The icon is designed on a square of this many units and scaled to each size.
constexpr double DesignSide = 256;
constexpr QPointF Centre{DesignSide / 2, DesignSide / 2};
constexpr double BadgeRadius = 116;
constexpr double BadgeOutline = 7;
constexpr double ShadowDrop = 5;
constexpr QPointF LipsCentre{128, 138};
constexpr double LipsPucker = 0.6;
constexpr double LipsScale = 4.1;
// Below this many pixels a side the heart and the sparkles would only smudge the lips.
constexpr int SmallestDetailedSide = 32;

void paintBadge(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x30, 0x50, 60));
    p.drawEllipse(Centre + QPointF(0, ShadowDrop), BadgeRadius, BadgeRadius);
    // Light from the upper left, as on every button of the game.
    QRadialGradient fill(Centre + QPointF(-40, -50), BadgeRadius * 1.6);
    fill.setColorAt(0, palette::White);
    fill.setColorAt(0.5, palette::Pearl);
    fill.setColorAt(1, palette::Pink);
    p.setBrush(fill);
    p.drawEllipse(Centre, BadgeRadius, BadgeRadius);
    paintOutline(p, circlePath(Centre, BadgeRadius), toneOf(palette::HotPink).outline, BadgeOutline);
}

void paintDetails(QPainter& p)
{
    paintShape(p, heartPath({196, 70}, 44), toneOf(palette::HotPink), 4);
    paintSparkle(p, {66, 76}, 36, palette::Sunny);
    paintSparkle(p, {198, 196}, 24, palette::Sunny);
}

} // namespace

QImage renderAppIcon(int side)
{
    QImage image = transparentImage(side, side);
    QPainter p;
    beginPainter(p, image);
    p.scale(side / DesignSide, side / DesignSide);
    paintBadge(p);
    drawLips(p, LipsCentre, LipsPucker, glossyLips(), LipsScale);
    if (side >= SmallestDetailedSide)
        paintDetails(p);
    return image;
}

} // namespace velmora::art
