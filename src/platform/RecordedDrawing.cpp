/*
 * Captures what a QPainter draws on a DrawingRecorder as a list of calls and replays that list
 * onto another painter. The recorder hands the painter its own engine, which stores a picture or a
 * shape per call along with the state it was drawn under. take() moves the list into a
 * RecordedDrawing, and play() walks it in order, setting the target painter up anew for every
 * call.
 */
#include "platform/RecordedDrawing.h"

#include "platform/PictureBlit.h"

#include <QPaintEngine>
#include <QPixmap>

#include <climits>
#include <span>

namespace velmora {

namespace {

// The resolution a recording claims: it has no screen, and the doll's drawing holds no text to size by it.
constexpr int DotsPerInch = 96;
constexpr double MillimetresPerInch = 25.4;
// Pictures of 8-bit channels with alpha.
constexpr int ColourDepthBits = 32;

} // namespace

// Takes each call with the painter's whole state as it stands: every feature is claimed, so QPainter hands
// transforms, opacity and composition over as they are instead of working them out itself.
class DrawingRecorder::Engine : public QPaintEngine {
public:
    Engine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    // The list is not touched here, so a second painter on the same recorder adds to the calls of
    // the first until take() empties it.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing is tracked between calls: callInState() reads the painter itself each time.
    void updateState(const QPaintEngineState&) override { }
    Type type() const override { return QPaintEngine::User; }

    void drawImage(const QRectF& target, const QImage& picture, const QRectF& source, Qt::ImageConversionFlags) override
    {
        RecordedDrawing::Call call = callInState();
        call.picture = picture;
        call.target = target;
        call.source = source;
        calls.push_back(std::move(call));
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        // A QImage may be used outside the GUI thread where a QPixmap in general may not, so the
        // recording keeps only images.
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawPath(const QPainterPath& path) override { recordShape(path, painter()->brush()); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // A polyline stays open and is never filled, whatever brush the painter has: three points
        // give two edges here, but three when closed below.
        if (mode == PolylineMode) {
            recordShape(path, Qt::NoBrush);
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        recordShape(path, painter()->brush());
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // One call per rectangle: in a shared path the odd-even rule would leave a hole where two
        // of them overlap.
        for (const QRectF& rect : std::span(rects, static_cast<std::size_t>(count))) {
            QPainterPath path;
            path.addRect(rect);
            drawPath(path);
        }
    }

    std::vector<RecordedDrawing::Call> calls;

private:
    void recordShape(const QPainterPath& shape, const QBrush& brush)
    {
        RecordedDrawing::Call call = callInState();
        call.shape = shape;
        call.pen = painter()->pen();
        call.brush = brush;
        calls.push_back(std::move(call));
    }

    RecordedDrawing::Call callInState() const
    {
        const QPainter& state = *painter();
        RecordedDrawing::Call call;
        call.transform = state.combinedTransform();
        call.opacity = state.opacity();
        call.mode = state.compositionMode();
        call.hints = state.renderHints();
        // clipPath() comes in logical coordinates and is mapped to device pixels here: under a
        // scale of 2, a clip 10 wide is kept as 20. Without clipping the field stays unset, which
        // differs from an empty clip that hides everything.
        if (state.hasClipping())
            call.clip = state.combinedTransform().map(state.clipPath());
        return call;
    }
};

void RecordedDrawing::play(QPainter& painter) const
{
    const QTransform base = painter.worldTransform();
    const qreal baseOpacity = painter.opacity();
    for (const Call& call : m_calls) {
        painter.save();
        // Set before the call's transform, since the clip already has it applied; afterwards, the
        // clip 20 wide from a scale of 2 would become 40.
        if (call.clip)
            painter.setClipPath(*call.clip, Qt::IntersectClip);
        // The recorded transform acts first, then the player's: a shift by 5 under a base scale of
        // 2 lands at 10.
        painter.setTransform(call.transform * base);
        painter.setOpacity(baseOpacity * call.opacity);
        painter.setCompositionMode(call.mode);
        // setRenderHints only adds hints, so the ones left on by the caller are cleared first.
        painter.setRenderHints(~QPainter::RenderHints(), false);
        painter.setRenderHints(call.hints);
        if (!call.picture.isNull()) {
            // In bands, as the painting thread draws: the toolkit's threads would be taken from whoever paints
            // the frames meanwhile.
            drawInBands(painter, call.picture, call.target, call.source);
        } else {
            painter.setPen(call.pen);
            painter.setBrush(call.brush);
            painter.drawPath(call.shape);
        }
        // Also undoes the clip, which would otherwise narrow the next call's.
        painter.restore();
    }
}

DrawingRecorder::DrawingRecorder(QSize size)
    : m_size(size)
    , m_engine(std::make_unique<Engine>())
{
}

// Defined here because Engine is complete only in this file.
DrawingRecorder::~DrawingRecorder() = default;

RecordedDrawing DrawingRecorder::take()
{
    RecordedDrawing drawing;
    drawing.m_calls = std::exchange(m_engine->calls, {});
    return drawing;
}

QPaintEngine* DrawingRecorder::paintEngine() const
{
    return m_engine.get();
}

int DrawingRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return static_cast<int>(m_size.width() * MillimetresPerInch / DotsPerInch);
    case PdmHeightMM:
        return static_cast<int>(m_size.height() * MillimetresPerInch / DotsPerInch);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return ColourDepthBits;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return DotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // QPaintDevice divides this by the same factor, so the fractional ratio comes out as 1
        // too.
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace velmora
