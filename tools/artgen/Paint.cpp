/*
 * Builds smooth outlines and stock shapes as painter paths and turns them into shaded, outlined
 * pictures. The path builders have no side effects; the paint functions take such a path with a
 * Tone, and paintShape is the hub: flat fill, clipped pattern, shading, then outline, which bows
 * and gems are also made from. Those public paint functions restore the painter's pen, brush and
 * clip, while the internal paintPattern leaves that to its caller. The state kept between calls is
 * withLayer's stack of buffers, held per thread.
 */
#include "Paint.h"

#include "Landmarks.h"

#include <QPainterPathStroker>

#include <cmath>
#include <deque>
#include <numbers>

namespace velmora::art {

namespace {

constexpr double Pi = std::numbers::pi;

// Wraps an index onto the list, so a closed curve can ask for neighbours before the first point or
// after the last. C++ keeps the sign in i % n, hence the second step: for i = -1 and n = 5 the
// remainder is -1, plus 5 gives 4, the last point. The list must not be empty.
QPointF at(const std::vector<QPointF>& points, long i)
{
    const long n = static_cast<long>(points.size());
    return points[static_cast<std::size_t>(((i % n) + n) % n)];
}

// Appends the stretch from p1 to p2 as one cubic curve; p0 and p3 just steer it. Stretches that
// meet share a tangent direction at the joint, taken from the points on either side, so no kink
// appears. The path must already stand at p1.
void catmullSegment(QPainterPath& path, QPointF p0, QPointF p1, QPointF p2, QPointF p3)
{
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
}

// Spills over the edges of the box and changes pen and brush, so the caller clips to the shape
// first and restores the painter afterwards. The size is both divisor and step and must be above
// zero.
void paintPattern(QPainter& p, const QRectF& box, Pattern pattern, const QColor& ink, double size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The spare columns and the start at -1 cover the edges: width 100 at size 34 gives 2 + 2 = 4,
    // so c runs from -1 to 3 and the last unshifted centre lies at 102.
    const int cols = static_cast<int>(box.width() / size) + 2;
    const int rows = static_cast<int>(box.height() / size) + 2;
    for (int r = -1; r < rows; ++r) {
        for (int c = -1; c < cols; ++c) {
            // Odd rows move half a step to stagger the motifs; row -1 counts as odd, because -1 %
            // 2 is -1 and not 0.
            const double shift = (r % 2 == 0) ? 0 : size / 2;
            const QPointF centre(box.left() + c * size + shift, box.top() + r * size);
            switch (pattern) {
            case Pattern::Dots: p.drawEllipse(centre, size * 0.17, size * 0.17); break;
            case Pattern::Stars: p.drawPath(starPath(centre, size * 0.26, size * 0.11)); break;
            case Pattern::Hearts: p.drawPath(heartPath(centre, size * 0.42)); break;
            case Pattern::Flowers:
                // The previous flower left the brush in the colour of its middle, so the ink is
                // set again.
                p.setBrush(ink);
                p.drawPath(flowerPath(centre, size * 0.25, 5));
                p.setBrush(palette::Sunny);
                p.drawEllipse(centre, size * 0.08, size * 0.08);
                break;
            case Pattern::Plain:
            case Pattern::Stripes:
            case Pattern::Checks: break;
            }
        }
    }
    if (pattern == Pattern::Stripes) {
        // Stripes lean right by 0.35 of the box height, so starting a full height further left
        // leaves no bare top left corner. At size 34 a stripe is 13.6 wide with a gap of 17.
        for (double x = box.left() - box.height(); x < box.right(); x += size * 0.9) {
            QPainterPath stripe;
            stripe.addPolygon(QPolygonF({{x, box.bottom()}, {x + size * 0.4, box.bottom()},
                                         {x + size * 0.4 + box.height() * 0.35, box.top()},
                                         {x + box.height() * 0.35, box.top()}}));
            p.drawPath(stripe);
        }
    }
    if (pattern == Pattern::Checks) {
        // The bands are translucent so that crossings look denser: with opaque ink a band covers
        // 0.55 and a crossing about 0.80.
        p.setBrush(withAlpha(ink, ink.alphaF() * 0.55));
        for (double x = box.left(); x < box.right(); x += size)
            p.drawRect(QRectF(x, box.top(), size * 0.5, box.height()));
        for (double y = box.top(); y < box.bottom(); y += size)
            p.drawRect(QRectF(box.left(), y, box.width(), size * 0.5));
    }
}

} // namespace

QPainterPath smoothClosed(const std::vector<QPointF>& points)
{
    QPainterPath path;
    // Fewer than three points enclose no area and give an empty path.
    if (points.size() < 3)
        return path;
    path.moveTo(points[0]);
    const long n = static_cast<long>(points.size());
    for (long i = 0; i < n; ++i)
        catmullSegment(path, at(points, i - 1), at(points, i), at(points, i + 1), at(points, i + 2));
    path.closeSubpath();
    return path;
}

QPainterPath smoothOpen(const std::vector<QPointF>& points)
{
    QPainterPath path;
    if (points.size() < 2)
        return path;
    path.moveTo(points[0]);
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // An end point stands in for its missing outer neighbour. With two points the control
        // points fall on the chord, so the result is a straight line.
        const QPointF p0 = i == 0 ? points[0] : points[i - 1];
        const QPointF p3 = i + 2 < n ? points[i + 2] : points[n - 1];
        catmullSegment(path, p0, points[i], points[i + 1], p3);
    }
    return path;
}

QPainterPath circlePath(QPointF centre, double radius)
{
    return ellipsePath(centre, radius, radius);
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double rotationDeg)
{
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate 180 / points degrees apart, which is 36 for five points.
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = (rotationDeg + i * 180.0 / points) * Pi / 180.0;
        polygon << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath heartPath(QPointF c, double size)
{
    const double s = size / 2;
    QPainterPath path;
    // Runs from the bottom tip up the left side, over both lobes and down the right. The
    // right-hand curves mirror the left ones, so a change to one side needs its twin.
    path.moveTo(c + QPointF(0, s * 0.95));
    path.cubicTo(c + QPointF(-s * 0.35, s * 0.6), c + QPointF(-s * 1.05, s * 0.15), c + QPointF(-s * 1.0, -s * 0.35));
    path.cubicTo(c + QPointF(-s * 0.95, -s * 0.95), c + QPointF(-s * 0.15, -s * 1.0), c + QPointF(0, -s * 0.45));
    path.cubicTo(c + QPointF(s * 0.15, -s * 1.0), c + QPointF(s * 0.95, -s * 0.95), c + QPointF(s * 1.0, -s * 0.35));
    path.cubicTo(c + QPointF(s * 1.05, s * 0.15), c + QPointF(s * 0.35, s * 0.6), c + QPointF(0, s * 0.95));
    path.closeSubpath();
    return path;
}

QPainterPath flowerPath(QPointF centre, double radius, int petals)
{
    QPainterPath path;
    // Petal centres sit at radius - petalR so the tips end exactly at the radius: for radius 20
    // and five petals, 11.6 + 8.4.
    const double petalR = radius * (petals <= 5 ? 0.42 : 0.34);
    for (int i = 0; i < petals; ++i) {
        const double a = (-90 + i * 360.0 / petals) * Pi / 180.0;
        path.addEllipse(centre + QPointF(std::cos(a), std::sin(a)) * (radius - petalR), petalR, petalR);
    }
    path.addEllipse(centre, radius - petalR, radius - petalR);
    // Petals and middle overlap; the default odd-even rule would turn overlaps into holes. With
    // the winding rule, simplified() merges them into one outline.
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

QPainterPath limbPath(QPointF a, QPointF b, double widthA, double widthB)
{
    const double ra = widthA / 2, rb = widthB / 2;
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    QPainterPath path;
    // Coinciding ends have no direction, and dividing by their distance would fail, so the limb
    // becomes a single circle of the larger radius.
    if (len < 1e-6)
        return circlePath(a, std::max(ra, rb));
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath body;
    body.addPolygon(QPolygonF({a + n * ra, b + n * rb, b - n * rb, a - n * ra}));
    body.closeSubpath();
    path = body.united(circlePath(a, ra)).united(circlePath(b, rb));
    return path;
}

QPainterPath dropPath(QPointF top, QPointF bottomCentre, double radius)
{
    QPainterPath path;
    path.moveTo(top);
    path.cubicTo(top + QPointF(radius * 0.3, (bottomCentre.y() - top.y()) * 0.35),
                 bottomCentre + QPointF(radius * 1.05, -radius * 0.9), bottomCentre + QPointF(radius, 0));
    // The curve has arrived at the circle's rightmost point, where angle 0 lies, so the arc joins
    // without a line. A negative sweep runs clockwise on screen, through the bottom to the left.
    path.arcTo(QRectF(bottomCentre.x() - radius, bottomCentre.y() - radius, 2 * radius, 2 * radius), 0, -180);
    path.cubicTo(bottomCentre + QPointF(-radius * 1.05, -radius * 0.9),
                 top + QPointF(-radius * 0.3, (bottomCentre.y() - top.y()) * 0.35), top);
    path.closeSubpath();
    return path;
}

QPainterPath mirroredPath(const QPainterPath& path)
{
    // Qt applies the later call to the point first: x becomes -x, then 2 * AxisX - x.
    QTransform t;
    t.translate(2 * doll::AxisX, 0);
    t.scale(-1, 1);
    return t.map(path);
}

QPainterPath withMirror(const QPainterPath& path)
{
    QPainterPath both = path;
    both.addPath(mirroredPath(path));
    both.setFillRule(Qt::WindingFill);
    return both;
}

QPainterPath grownPath(const QPainterPath& path, double by)
{
    QPainterPathStroker stroker;
    // A stroke lies half on each side of the path, so twice the width moves the edge by the wanted
    // amount.
    stroker.setWidth(std::abs(by) * 2);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath rim = stroker.createStroke(path);
    return by >= 0 ? path.united(rim) : path.subtracted(rim);
}

void paintShading(QPainter& p, const QPainterPath& path, const Tone& tone, double strength)
{
    const QRectF box = path.boundingRect();
    const double radius = std::max(box.width(), box.height()) * 0.95;
    // The light sits up and left of the middle and fades out at 0.42 of the radius; shadow begins
    // at 0.62, leaving the plain base colour between. A box of 100 by 200 has radius 190, so these
    // fall at about 80 and 118.
    QRadialGradient light(box.left() + box.width() * 0.32, box.top() + box.height() * 0.22, radius);
    light.setColorAt(0.0, withAlpha(tone.light, 0.75 * strength));
    light.setColorAt(0.42, withAlpha(tone.light, 0.0));
    light.setColorAt(0.62, withAlpha(tone.dark, 0.0));
    light.setColorAt(1.0, withAlpha(tone.dark, 0.7 * strength));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(path);
    p.restore();
}

void paintShape(QPainter& p, const QPainterPath& path, const Tone& tone, double outlineWidth, Pattern pattern,
                const QColor& ink, double patternSize)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(tone.base);
    p.drawPath(path);
    if (pattern != Pattern::Plain) {
        p.setClipPath(path, Qt::IntersectClip);
        paintPattern(p, path.boundingRect(), pattern, ink, patternSize);
        // Drops the pattern's clip before the outline is drawn, since half of the outline lies
        // outside the path and would be cut off.
        p.restore();
        p.save();
    }
    paintShading(p, path, tone);
    paintOutline(p, path, tone.outline, outlineWidth);
    p.restore();
}

void paintOutline(QPainter& p, const QPainterPath& path, const QColor& colour, double width)
{
    // A pen of width 0 would still draw a hairline in Qt, so callers can pass 0 for no outline.
    if (width <= 0)
        return;
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

void paintLine(QPainter& p, const QPainterPath& path, const QColor& colour, double width)
{
    paintOutline(p, path, colour, width);
}

void paintBow(QPainter& p, QPointF at, double size, const Tone& tone)
{
    const double s = size;
    const QPainterPath loop = smoothClosed({at, at + QPointF(-s * 0.5, -s * 0.45), at + QPointF(-s, -s * 0.2),
                                            at + QPointF(-s, s * 0.3), at + QPointF(-s * 0.5, s * 0.35)});
    const QPainterPath tails = smoothClosed({at, at + QPointF(-s * 0.35, s * 0.9), at + QPointF(-s * 0.15, s * 0.95),
                                             at + QPointF(0, s * 0.2), at + QPointF(s * 0.15, s * 0.95),
                                             at + QPointF(s * 0.35, s * 0.9)});
    // Mirrors about the bow's own knot, not the doll's centre line as mirroredPath does.
    QTransform flip;
    flip.translate(2 * at.x(), 0);
    flip.scale(-1, 1);
    // Tails, loops and knot are painted in this order so the knot hides where the others meet.
    paintShape(p, tails, tone, 3);
    paintShape(p, loop, tone, 3);
    paintShape(p, flip.map(loop), tone, 3);
    paintShape(p, ellipsePath(at, s * 0.2, s * 0.22), tone, 3);
}

void paintGem(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    paintShape(p, circlePath(centre, radius), toneOf(colour), 2.5);
    paintSparkle(p, centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 0.9, Qt::white);
}

void paintSparkle(QPainter& p, QPointF c, double size, const QColor& colour)
{
    // Control points close to the centre pull the sides inwards: at size 60 the tips reach 30 out,
    // the controls lie 7.2 off each axis.
    const double s = size / 2, w = size * 0.12;
    QPainterPath path;
    path.moveTo(c + QPointF(0, -s));
    path.quadTo(c + QPointF(w, -w), c + QPointF(s, 0));
    path.quadTo(c + QPointF(w, w), c + QPointF(0, s));
    path.quadTo(c + QPointF(-w, w), c + QPointF(-s, 0));
    path.quadTo(c + QPointF(-w, -w), c + QPointF(0, -s));
    path.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void withLayer(QPainter& p, const std::function<void(QPainter&)>& draw)
{
    // Layers are canvas-sized and made hundreds of times: each thread keeps its buffers (one per nesting level)
    // instead of mapping fresh memory every time.
    thread_local std::deque<QImage> buffers;  // a deque keeps outer levels in place while inner ones are added
    thread_local std::size_t depth = 0;
    const QPaintDevice* device = p.device();
    if (buffers.size() <= depth)
        buffers.emplace_back();
    QImage& layer = buffers[depth];
    if (layer.width() != device->width() || layer.height() != device->height())
        layer = transparentImage(device->width(), device->height());
    else
        layer.fill(Qt::transparent);
    // Raised before drawing, so a withLayer call made inside draw takes the next buffer instead of
    // wiping this one.
    ++depth;
    {
        QPainter lp;
        beginPainter(lp, layer);
        // The layer takes over the transform so draw keeps its coordinates; the finished layer is
        // already in device pixels, which is why the transform is reset before copying it.
        lp.setTransform(p.transform());
        draw(lp);
    }
    // The inner painter has ended with its block, so the layer can now be read as an image.
    --depth;
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, layer);
    p.restore();
}

void beginPainter(QPainter& p, QImage& image)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

} // namespace velmora::art
