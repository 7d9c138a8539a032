#pragma once

#include <QPointF>

#include <vector>

namespace velmora {

// A path of straight lines for a path animation. MoveTo begins a new piece without drawing (the animation jumps
// across the gap); points are offsets from where the animated node stands when the run starts.
class AnimationPath {
public:
    void clear() { m_points.clear(); }
    void moveTo(QPointF point) { m_points.push_back({ point, false }); }
    // Draws a line from the last point; without a previous point it acts as moveTo.
    void lineTo(QPointF point) { m_points.push_back({ point, !m_points.empty() }); }
    bool isEmpty() const { return m_points.empty(); }

    // The point at `fraction` (0 … 1) of the drawn length: the first point at 0, the last point at 1. A path with no
    // drawn length gives its first point before 1 and its last at 1.
    QPointF pointAt(double fraction) const;

private:
    struct Vertex {
        QPointF point;
        bool drawnTo; // a line leads here from the previous vertex
    };
    double drawnLength() const;

    std::vector<Vertex> m_points;
};

} // namespace velmora
