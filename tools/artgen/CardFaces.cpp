/*
 * Draws the page arrows, the doll card and the pointing hand, all at the size of a card picture.
 * The arrows and the doll sit on the shared card background, while the hand stays on a transparent
 * picture. The doll reuses the body outlines in canvas coordinates and is scaled down to fit; the
 * others are laid out directly in picture pixels. Registration stores the functions by asset name,
 * and each call draws its picture anew.
 */
#include "Body.h"
#include "Cards.h"
#include "Landmarks.h"
#include "Paint.h"
#include "Registry.h"
#include "game/AssetNames.h"

// The cards that are not items: the two page arrows (plain and pressed), the worn-item doll and the pointing hand
// of the help animation.
namespace velmora::art {

namespace {

constexpr double PressedScale = 0.92;
const QColor ArrowColour{0xff, 0x8a, 0x5c};

QImage blankCard()
{
    return transparentImage(assets::CardPictureSize.width(), assets::CardPictureSize.height());
}

QPainterPath arrowPath(bool pointsLeft)
{
    const QPointF c(assets::CardPictureSize.width() / 2.0, assets::CardPictureSize.height() / 2.0);
    QPainterPath arrow;
    // Offsets from the card's centre: the tip is 86 to the left, the tail 82 to the right, and the
    // shaft is 76 thick.
    arrow.moveTo(c + QPointF(-86, 0));
    arrow.lineTo(c + QPointF(6, -88));
    arrow.lineTo(c + QPointF(6, -38));
    arrow.lineTo(c + QPointF(82, -38));
    arrow.lineTo(c + QPointF(82, 38));
    arrow.lineTo(c + QPointF(6, 38));
    arrow.lineTo(c + QPointF(6, 88));
    arrow.closeSubpath();
    // Rounded corners make it friendly rather than sharp.
    arrow = grownPath(grownPath(arrow, -12), 12);
    if (!pointsLeft) {
        QTransform flip;
        // A mapped point is scaled first and moved second, so x becomes 2 * c.x() - x: the tip at
        // c.x() - 86 lands at c.x() + 86.
        flip.translate(2 * c.x(), 0);
        flip.scale(-1, 1);
        arrow = flip.map(arrow);
    }
    return arrow;
}

QImage arrowCard(bool pointsLeft, bool pressed)
{
    QImage image = blankCard();
    QPainter p;
    beginPainter(p, image);
    if (pressed) {
        const QPointF c(image.width() / 2.0, image.height() / 2.0);
        // Shrinks about the centre. Since this precedes the background, the card and its arrow
        // shrink together and leave a wider transparent margin.
        p.translate(c);
        p.scale(PressedScale, PressedScale);
        p.translate(-c);
    }
    paintCardBackground(p, cardFrame(), pressed);
    const QColor colour = pressed ? ArrowColour.darker(125) : ArrowColour;
    const QPainterPath arrow = arrowPath(pointsLeft);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x3a, 0x3a, 50));
    p.drawPath(arrow.translated(0, 6));
    p.restore();
    paintShape(p, arrow, toneOf(colour), 5);
    paintOutline(p, grownPath(arrow, -9), QColor(255, 255, 255, pressed ? 90 : 150), 3);
    return image;
}

// A worn item's card: a small doll silhouette in soft pink.
QImage dollCard()
{
    using namespace doll;
    return customCard([](QPainter& p, const QRectF& content) {
        // Everything is joined into one path, so the gradient runs over the whole figure and the
        // outline follows only its outer edge. Separate shapes would show lines where they
        // overlap.
        QPainterPath doll = body::headAndNeck().united(body::torsoPath());
        for (body::Side side : {body::Side::Left, body::Side::Right})
            doll = doll.united(body::armPath(side)).united(body::handPath(side)).united(body::legPath(side));
        doll = doll.united(circlePath({AxisX, 420}, HeadRadius + 24));
        doll = doll.united(ellipsePath({AxisX + 150, 330}, 60, 70)).united(ellipsePath({AxisX - 150, 330}, 60, 70));
        QPainterPath skirt;
        skirt.moveTo(AxisX - 100, WaistY - 10);
        skirt.lineTo(AxisX + 100, WaistY - 10);
        skirt.lineTo(AxisX + 210, HemKnee);
        skirt.quadTo(AxisX, HemKnee + 24, AxisX - 210, HemKnee);
        skirt.closeSubpath();
        doll = doll.united(skirt);
        const QRectF box = doll.boundingRect();
        // The smaller ratio makes both sides fit, and 0.9 leaves some air. A 400 by 1200 figure in
        // a 200 by 240 space gets min(0.5, 0.2) * 0.9 = 0.18.
        const double scale = std::min(content.width() / box.width(), content.height() / box.height()) * 0.9;
        p.translate(content.center());
        p.scale(scale, scale);
        // Moves the figure's centre to the origin, so that after scaling it lands on the middle of
        // the content area.
        p.translate(-box.center());
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        fill.setColorAt(0, QColor(0xff, 0xa6, 0xd0));
        fill.setColorAt(1, QColor(0xc8, 0x9c, 0xf4));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(doll);
        // Widths and sparkle sizes are in canvas units from here on and shrink with the figure,
        // hence the large numbers.
        paintOutline(p, doll, QColor(0xb0, 0x5a, 0xa0), 6);
        paintSparkle(p, box.topRight() + QPointF(-40, 80), 90, Qt::white);
        paintSparkle(p, box.topLeft() + QPointF(50, 200), 60, Qt::white);
    });
}

// A friendly hand pointing up with its index finger, for the card-dragging hint.
QImage handPoint()
{
    QImage image = blankCard();
    QPainter p;
    beginPainter(p, image);
    const Tone skin = toneOf(QColor(0xff, 0xe4, 0xd2));
    const Tone cuff = toneOf(palette::Sky);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(52, 150, 124, 120), 46, 46);
    QPainterPath finger = limbPath({82, 156}, {82, 58}, 42, 38);
    QPainterPath knuckles;
    // Three folded fingers, centred at x 112, 138 and 164, each 4 units lower than the one before.
    for (int i = 0; i < 3; ++i)
        knuckles = knuckles.united(ellipsePath({112 + i * 26.0, 156 + i * 4.0}, 18, 24));
    QPainterPath thumb = limbPath({66, 214}, {36, 176}, 34, 30);
    QPainterPath hand = palm.united(finger).united(knuckles).united(thumb);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6a, 0x3a, 0x4a, 45));
    p.drawPath(hand.translated(6, 8));
    p.restore();
    paintShape(p, hand, skin, 5);
    // The creases start at x 124 and 150, close to the midpoints between neighbouring knuckles.
    for (int i = 0; i < 2; ++i)
        paintLine(p, smoothOpen({{124.0 + i * 26, 176}, {126.0 + i * 26, 190}}), skin.outline, 3.5);
    QPainterPath sleeve;
    // The palm ends at y 270 and the sleeve starts at 256, so painting the sleeve last hides the
    // wrist's edge.
    sleeve.addRoundedRect(QRectF(62, 256, 104, 54), 16, 16);
    paintShape(p, sleeve, cuff, 5);
    for (const QPointF at : {QPointF(36, 40), QPointF(134, 36), QPointF(30, 96)})
        paintSparkle(p, at, 30, palette::Sunny);
    paintLine(p, smoothOpen({{40, 60}, {28, 70}}), palette::Sunny, 5);
    return image;
}

} // namespace

void registerCardPictures(Registry& registry)
{
    // The first argument is the direction, the second the pressed state.
    registry[QString(assets::ArrowPrevious)] = {[] { return arrowCard(true, false); }};
    registry[QString(assets::ArrowNext)] = {[] { return arrowCard(false, false); }};
    registry[QString(assets::ArrowPreviousPressed)] = {[] { return arrowCard(true, true); }};
    registry[QString(assets::ArrowNextPressed)] = {[] { return arrowCard(false, true); }};
    registry[QString(assets::DollCard)] = {dollCard};
    registry[QString(assets::HandPoint)] = {handPoint};
}

} // namespace velmora::art
