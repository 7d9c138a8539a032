#pragma once

#include <QBrush>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

// Drawing kept as the painter's calls, to be played later, on any thread: its pictures are shared rather than drawn,
// so scaling and blending them is left to whoever plays it.
class RecordedDrawing {
public:
    // One call, with the painter's state it was made in.
    struct Call {
        // A picture's `source` part over `target`; with a null picture, `shape` filled with `brush` and outlined
        // with `pen`.
        QImage picture;
        QRectF target;
        QRectF source;
        QPainterPath shape;
        QPen pen;
        QBrush brush;
        // From the recording's coordinates to its device's pixels.
        QTransform transform;
        qreal opacity = 1;
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
        QPainter::RenderHints hints;
        // In the device's pixels.
        std::optional<QPainterPath> clip;
    };

    // Draws every call onto `painter` in order, through its current transform and opacity. Not from two threads at
    // once.
    void play(QPainter& painter) const;
    // True when nothing was drawn.
    bool isEmpty() const { return m_calls.empty(); }

private:
    friend class DrawingRecorder;
    std::vector<Call> m_calls;
};

// A paint device of `size` pixels that records what a QPainter draws on it instead of drawing it.
class DrawingRecorder : public QPaintDevice {
public:
    explicit DrawingRecorder(QSize size);
    ~DrawingRecorder() override;

    // What was drawn so far; the recorder starts empty again. Not while a painter is active on it.
    RecordedDrawing take();

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};

} // namespace velmora
