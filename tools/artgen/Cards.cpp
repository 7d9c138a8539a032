/*
 * Turns a drawing made in doll-canvas coordinates into the two pictures of an item: a full canvas
 * layer and a small card. For the card, the drawing is first run on a scratch canvas to find its
 * visible bounds, then run again, scaled to fit the card's content area. A backing adds a pale
 * bust or the whole doll behind the item and widens the area shown. Since a drawing runs several
 * times, it must paint the same thing each time.
 */
#include "Cards.h"

#include "Body.h"
#include "Landmarks.h"
#include "Paint.h"
#include "game/AssetNames.h"

#include <algorithm>
#include <cmath>

namespace velmora::art {

namespace {

constexpr double CardRadius = 30;
constexpr double CardInset = 10;     // the card's own margin inside the picture
constexpr double ContentInset = 22;  // from the picture edge to the item

// The face from brows to chin: what a make-up card zooms in on.
constexpr QRectF FaceBox{doll::AxisX - 150, doll::BrowY - 30, 300, doll::ChinY - doll::BrowY + 30};

QRectF contentRect()
{
    const QSizeF size = assets::CardPictureSize;
    // The extra 6 makes the top and bottom margins 28, against 22 at the sides.
    return QRectF(QPointF(0, 0), size).adjusted(ContentInset, ContentInset + 6, -ContentInset, -ContentInset - 6);
}

QPainterPath cardShape(const QRectF& card)
{
    QPainterPath path;
    path.addRoundedRect(card, CardRadius, CardRadius);
    return path;
}

// Maps `subject` into `target`, as large as fits, centred.
QTransform fitInto(const QRectF& subject, const QRectF& target)
{
    // Divides by the subject's size, so the subject must not be empty; itemCard sees to that
    // before calling.
    const double scale = std::min(target.width() / subject.width(), target.height() / subject.height());
    QTransform t;
    t.translate(target.center().x(), target.center().y());
    t.scale(scale, scale);
    t.translate(-subject.center().x(), -subject.center().y());
    return t;
}

QImage cardImage()
{
    return transparentImage(assets::CardPictureSize.width(), assets::CardPictureSize.height());
}

} // namespace

QRectF cardFrame()
{
    const QSizeF size = assets::CardPictureSize;
    return QRectF(QPointF(0, 0), size).adjusted(CardInset, CardInset, -CardInset, -CardInset);
}

namespace {

QRectF visibleBounds(const QImage& image)
{
    // The bounds start inside out, so the first visible pixel sets all four. If there is none,
    // `right` stays -1 and the result is an empty rectangle.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Reading pixels as QRgb needs an image with 32 bits per pixel.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Nearly transparent pixels, such as faint soft edges, don't count towards the item's
            // size.
            if (qAlpha(line[x]) > 10) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    // Both edges are inclusive: columns 3 to 5 are 3 wide.
    return QRectF(left, top, right - left + 1, bottom - top + 1);
}

} // namespace

QRectF drawingBounds(const Drawing& draw)
{
    // Every card measures its item on a full canvas first; each thread reuses one.
    thread_local QImage canvas =
        transparentImage(static_cast<int>(doll::CanvasWidth), static_cast<int>(doll::CanvasHeight));
    // Removes the previous item's pixels. As the canvas is shared within a thread, `draw` must not
    // call drawingBounds itself.
    canvas.fill(Qt::transparent);
    {
        // The painter ends with this block, before the pixels are read.
        QPainter p;
        beginPainter(p, canvas);
        draw(p);
    }
    return visibleBounds(canvas);
}

void paintCardBackground(QPainter& p, const QRectF& card, bool pressed)
{
    const QPainterPath shape = cardShape(card);
    p.save();
    // A soft drop shadow lifts the card off the room behind it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x4a, 0x7a, 40));
    p.drawPath(cardShape(card.translated(0, 5)));
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, pressed ? QColor(0xf5, 0xd6, 0xe6) : QColor(0xff, 0xfb, 0xf4));
    fill.setColorAt(1, pressed ? QColor(0xe8, 0xbf, 0xe0) : QColor(0xff, 0xe6, 0xf0));
    p.setBrush(fill);
    p.drawPath(shape);
    // Faint confetti dots, the same on every card.
    p.setClipPath(shape);
    p.setBrush(QColor(0xff, 0xc2, 0xdc, pressed ? 70 : 90));
    for (int i = 0; i < 14; ++i) {
        // The remainder wraps the dots back into the card: at a width of 200, i = 10 gives 381 and
        // lands at 181.
        const double x = card.left() + std::fmod(37.0 * i + 11, card.width());
        const double y = card.top() + std::fmod(71.0 * i + 23, card.height());
        p.drawEllipse(QPointF(x, y), 4 + (i % 3), 4 + (i % 3));
    }
    // The outline is centred on the card's edge, so the clip would cut away its outer half.
    p.setClipping(false);
    paintOutline(p, shape, pressed ? QColor(0xc8, 0x7a, 0xb4) : QColor(0xf3, 0xa6, 0xc8), 4);
    paintOutline(p, cardShape(card.adjusted(6, 6, -6, -6)), QColor(255, 255, 255, 170), 2.5);
    p.restore();
}

QImage dollCanvasPicture(const Drawing& draw)
{
    QImage image = transparentImage(static_cast<int>(doll::CanvasWidth), static_cast<int>(doll::CanvasHeight));
    QPainter p;
    beginPainter(p, image);
    draw(p);
    return image;
}

QImage itemCard(const Drawing& draw, CardBacking backing)
{
    QRectF subject = drawingBounds(draw);
    // The item may be tiny or lie off to one side; joining in the head's box keeps the whole head
    // in view, less the lowest 40 units of the neck.
    if (backing == CardBacking::Head)
        subject = subject.united(body::headAndNeck().boundingRect().adjusted(0, 0, 0, -40));
    if (backing == CardBacking::Face)
        subject = subject.united(FaceBox);
    // A drawing that leaves nothing visible shows the whole canvas instead, which also avoids a
    // division by zero in fitInto.
    if (subject.isEmpty())
        subject = doll::Canvas;
    QImage image = cardImage();
    QPainter p;
    beginPainter(p, image);
    paintCardBackground(p, cardFrame());
    // The clip is set before the transform, so it is measured in card pixels and stays put when
    // the scale changes.
    p.setClipPath(cardShape(cardFrame().adjusted(3, 3, -3, -3)));
    p.setTransform(fitInto(subject, contentRect()));
    if (backing == CardBacking::Head)
        body::drawGhostHead(p);
    if (backing == CardBacking::Face) {
        // The eyes go first because the body's openings are transparent and let them show through.
        body::drawEyes(p);
        body::drawBody(p, palette::SkinLight);
    }
    draw(p);
    return image;
}

QImage customCard(const std::function<void(QPainter&, const QRectF&)>& draw)
{
    QImage image = cardImage();
    QPainter p;
    beginPainter(p, image);
    paintCardBackground(p, cardFrame());
    p.setClipPath(cardShape(cardFrame().adjusted(3, 3, -3, -3)));
    // Unlike itemCard, nothing is measured or scaled here; `draw` has to fit itself into the
    // rectangle it is given.
    draw(p, contentRect());
    return image;
}

void registerItem(Registry& registry, const QString& bigName, const QString& smallName, const Drawing& draw,
                  CardBacking backing)
{
    // The lambdas keep their own copies of `draw`, since they run after this function has
    // returned. Anything `draw` refers to must live as long.
    registry[bigName] = {[draw] { return dollCanvasPicture(draw); }};
    registry[smallName] = {[draw, backing] { return itemCard(draw, backing); }};
}

} // namespace velmora::art
