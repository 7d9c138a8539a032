/*
 * Paints the content of text, image, track bar and colour panel nodes in their local coordinates.
 * The entry point at the end picks the painter by the node's class and hands the caches to those
 * that draw pictures. Scaled pictures and generated colour squares are kept in these caches
 * between paints, while the rest is drawn afresh. Several painters leave their font, pen, brush,
 * opacity or render hints set, so a caller that needs the earlier state has to save and restore it
 * around the call.
 */
#include "platform/ControlPainters.h"

#include "platform/ColorPanelNode.h"
#include "platform/ImageNode.h"
#include "platform/PictureBlit.h"
#include "platform/TextNode.h"
#include "platform/TrackBarNode.h"

#include <QLinearGradient>

#include <cmath>

namespace velmora {

namespace {

const QColor TrackColour(0xC8, 0xC8, 0xC8);
const QColor TrackFilledColour(0x3C, 0x8C, 0xE6);
const QColor ThumbColour(Qt::white);
const QColor ThumbFrameColour(0x70, 0x70, 0x70);
const QColor MarkerColour(Qt::white);
const QColor MarkerShadowColour(0, 0, 0, 0x90);
constexpr qreal MarkerRadius = 5;
constexpr qreal DisabledTrackBarOpacity = 0.4;
constexpr int HueSteps = 6; // red, yellow, green, cyan, blue, magenta and back to red
constexpr quint64 ColourQuadVariant = 1;
// Hue keys resolve to a millionth of the circle; finer changes are invisible.
constexpr qreal HueKeyResolution = 1e6;

Qt::Alignment alignment(const TextNode& text)
{
    Qt::Alignment flags;
    switch (text.horizontalAlign()) {
    case TextAlign::Leading:
        flags |= Qt::AlignLeft;
        break;
    case TextAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    case TextAlign::Trailing:
        flags |= Qt::AlignRight;
        break;
    }
    switch (text.verticalAlign()) {
    case TextAlign::Leading:
        flags |= Qt::AlignTop;
        break;
    case TextAlign::Center:
        flags |= Qt::AlignVCenter;
        break;
    case TextAlign::Trailing:
        flags |= Qt::AlignBottom;
        break;
    }
    return flags;
}

void paintText(QPainter& painter, const TextNode& text)
{
    if (text.text().isEmpty())
        return;
    QFont font = painter.font();
    // Qt needs a pixel size above zero, so a size such as 0.4, which rounds to 0, becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.fontSize()))));
    painter.setFont(font);
    painter.setPen(text.textColour());
    // Without the wrap flag the text breaks only at its own line breaks.
    const int flags = static_cast<int>(alignment(text)) | (text.wordWrap() ? Qt::TextWordWrap : 0);
    painter.drawText(text.localRect(), flags, text.text());
}

void paintImage(QPainter& painter, const ImageNode& image, PaintCaches& caches)
{
    const Bitmap& bitmap = image.bitmap();
    // A bitmap whose decoding is deferred does not count as empty, and this check does not decode
    // it.
    if (bitmap.isEmpty())
        return;
    painter.save();
    // Intersected with the clip already set, so the picture stays inside both the node and
    // whatever area the caller allowed.
    painter.setClipRect(image.localRect(), Qt::IntersectClip);
    const QRectF shown = image.pictureRect();
    // Asking for image() here would draw the waiting picture into the pixels. Taking the pixels
    // under it instead lets it be drawn straight at the size shown.
    if (const std::optional<PlacedPicture>& placed = bitmap.placedPicture())
        drawWithPlaced(painter, caches.scaledPictures, bitmap.pixelsUnderPlaced(), *placed, shown);
    else
        drawPicture(painter, caches.scaledPictures, bitmap.image(), shown);
    painter.restore();
}

QLinearGradient hueGradient(QPointF from, QPointF to)
{
    QLinearGradient gradient(from, to);
    for (int i = 0; i <= HueSteps; ++i) {
        const qreal share = static_cast<qreal>(i) / HueSteps;
        // The remainder brings the seventh stop back to hue 0, so both ends are red; stop 1 lies
        // at 1/6 with hue 1/6, yellow. Between neighbouring stops only one RGB channel changes,
        // and it does so linearly, so seven stops give the full hue circle.
        gradient.setColorAt(share, QColor::fromHslF(static_cast<float>(i % HueSteps) / HueSteps, 1.0f, 0.5f));
    }
    return gradient;
}

void paintMarker(QPainter& painter, QPointF centre, qreal radius)
{
    painter.setBrush(Qt::NoBrush);
    // The wide dark ring goes first and the narrower white one over it, leaving about 0.75 of dark
    // on each side, so the marker shows on light and dark colours alike.
    painter.setPen(QPen(MarkerShadowColour, 3));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(MarkerColour, 1.5));
    painter.drawEllipse(centre, radius, radius);
}

void paintTrackBar(QPainter& painter, const TrackBarNode& bar)
{
    const QRectF track = bar.trackRect();
    const QPointF thumb = bar.thumbCentre();
    const qreal radius = track.height() / 2;
    // Multiplied into the opacity already in force, so a disabled bar under a painter opacity of
    // 0.5 is drawn at 0.2.
    if (!bar.enabled())
        painter.setOpacity(painter.opacity() * DisabledTrackBarOpacity);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (bar.kind() == NodeKind::HueTrackBar) {
        painter.setBrush(hueGradient(track.topLeft(), track.topRight()));
        painter.drawRoundedRect(track, radius, radius);
    } else {
        painter.setBrush(TrackColour);
        painter.drawRoundedRect(track, radius, radius);
        painter.setBrush(TrackFilledColour);
        // Laid over the full track and ending at the thumb's centre, so the thumb, drawn last,
        // covers the join.
        painter.drawRoundedRect(QRectF(track.topLeft(), QPointF(thumb.x(), track.bottom())), radius, radius);
    }
    const qreal thumbRadius = bar.thumbSize() / 2;
    painter.setBrush(ThumbColour);
    painter.setPen(QPen(ThumbFrameColour, 1));
    // The outline is centred on the ellipse's edge, so taking off half its width keeps it within
    // the thumb: a thumb size of 20 gives a radius of 9.5 and an outer edge at 10.
    painter.drawEllipse(thumb, thumbRadius - 0.5, thumbRadius - 0.5);
}

// The saturation-lightness square of one hue, one pixel per device pixel.
QImage colourQuad(qreal hue, QSize size)
{
    // The colours written are opaque, so their plain ARGB values are also their premultiplied
    // ones.
    QImage quad(size, QImage::Format_ARGB32_Premultiplied);
    const int w = size.width();
    const int h = size.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(quad.scanLine(y));
        // Dividing by h - 1 puts full lightness on the first row and none on the last: five rows
        // give 1, 0.75, 0.5, 0.25 and 0. A single row would divide by zero, so it takes 1.
        const float lightness = h > 1 ? 1.0f - static_cast<float>(y) / static_cast<float>(h - 1) : 1.0f;
        for (int x = 0; x < w; ++x) {
            const float saturation = w > 1 ? static_cast<float>(x) / static_cast<float>(w - 1) : 0.0f;
            line[x] = QColor::fromHslF(static_cast<float>(hue), saturation, lightness).rgba();
        }
    }
    return quad;
}

void paintColorPanel(QPainter& painter, const ColorPanelNode& panel, PaintCaches& caches)
{
    const QRectF quad = panel.quadRect();
    const qreal ratio = devicePixelRatio(painter);
    // Maps local coordinates to device pixels, the painter's transform first and the pixel ratio
    // after it. With no other transform, a 100 by 150 quad at ratio 2 gets a 200 by 300 picture.
    const QTransform toDevice = painter.worldTransform() * QTransform::fromScale(ratio, ratio);
    const QSize pixels = toDevice.mapRect(quad).toAlignedRect().size();
    if (!pixels.isEmpty()) {
        // Saturation and lightness are not in the key because they only move the marker, so
        // dragging in the square reuses its picture. A new hue or pixel size makes another; hue
        // 0.25 is keyed as 250000.
        const RenderKey key { static_cast<quint64>(std::lround(panel.hue() * HueKeyResolution)), ColourQuadVariant,
            pixels.width(), pixels.height() };
        const QImage* image = caches.generated.find(key);
        if (!image)
            image = &caches.generated.store(key, colourQuad(panel.hue(), pixels));
        painter.save();
        // The pixel size was rounded outwards to whole pixels, so the picture may be scaled
        // slightly to fit the quad.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(quad, *image);
        painter.restore();
    }
    const QRectF strip = panel.hueStripRect();
    painter.fillRect(strip, hueGradient(strip.topLeft(), strip.bottomLeft()));

    painter.setRenderHint(QPainter::Antialiasing);
    // The reverse of the panel's pick: saturation 0.25 and lightness 0.75 in a 100 by 150 quad put
    // the marker at 25, 37.5. A change to either mapping needs the same change in the other.
    paintMarker(painter,
        QPointF(quad.left() + panel.saturation() * quad.width(), quad.top() + (1 - panel.lightness()) * quad.height()),
        MarkerRadius);
    // The gradient runs over the same height from hue 0 at the top, so the line lies on the hue it
    // stands for.
    const qreal hueY = strip.top() + panel.hue() * strip.height();
    painter.setPen(QPen(MarkerShadowColour, 3));
    painter.drawLine(QPointF(strip.left(), hueY), QPointF(strip.right(), hueY));
    painter.setPen(QPen(MarkerColour, 1.5));
    painter.drawLine(QPointF(strip.left(), hueY), QPointF(strip.right(), hueY));
}

} // namespace

// The first matching class wins and subclasses match too, so a new class derived from one of these
// needs its own test placed before its base. A node of another class draws nothing here.
void paintControl(QPainter& painter, const Node& node, PaintCaches& caches)
{
    if (const auto* text = dynamic_cast<const TextNode*>(&node))
        paintText(painter, *text);
    else if (const auto* image = dynamic_cast<const ImageNode*>(&node))
        paintImage(painter, *image, caches);
    else if (const auto* bar = dynamic_cast<const TrackBarNode*>(&node))
        paintTrackBar(painter, *bar);
    else if (const auto* panel = dynamic_cast<const ColorPanelNode*>(&node))
        paintColorPanel(painter, *panel, caches);
}

} // namespace velmora
