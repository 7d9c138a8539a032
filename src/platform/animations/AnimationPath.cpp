/*
 * Finds a point by distance along a polyline: the drawn lines are summed, then walked until the
 * wanted share is used up.
 */
#include "platform/animations/AnimationPath.h"

#include <cmath>

namespace velmora {

namespace {
double distance(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}
} // namespace

double AnimationPath::drawnLength() const
{
    double length = 0;
    for (std::size_t i = 1; i < m_points.size(); ++i)
        if (m_points[i].drawnTo)
            length += distance(m_points[i - 1].point, m_points[i].point);
    return length;
}

QPointF AnimationPath::pointAt(double fraction) const
{
    if (m_points.empty())
        return {};
    if (fraction >= 1)
        return m_points.back().point;
    const double total = drawnLength();
    if (fraction <= 0 || total <= 0)
        return m_points.front().point;
    double remaining = fraction * total;
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        if (!m_points[i].drawnTo)
            continue;
        const QPointF from = m_points[i - 1].point;
        const QPointF to = m_points[i].point;
        const double length = distance(from, to);
        // For (0,0), (10,0), (10,30) at 0.5, 20 of 40 remain: the first line takes 10, the second
        // gives (10,10). Zero-length lines would divide by zero.
        if (remaining <= length && length > 0)
            return from + (to - from) * (remaining / length);
        remaining -= length;
    }
    // Rounding can leave a tiny remainder after the last line.
    return m_points.back().point;
}

} // namespace velmora
