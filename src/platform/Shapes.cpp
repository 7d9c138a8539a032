/*
 * Builds the outlines of two shapes, a rounded rectangle with a pointer and a pie slice, from a
 * few stored numbers. The setters pass each new value to assignChanged and call markChanged when
 * it reports a change. No path is kept: outline() works it out afresh from the members and
 * localRect(). For the callout, bodyRect() first cuts the pointer's strip off the box, and
 * outline() then joins the pointer to what is left.
 */
#include "platform/Shapes.h"

#include "platform/PropertyHelpers.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr qreal FullTurn = 360;

} // namespace

CalloutRectangleNode::CalloutRectangleNode(QString name)
    : Node(NodeKind::CalloutRectangle, std::move(name))
{
}

void CalloutRectangleNode::setCalloutWidth(qreal width)
{
    // The 0 comes first so that a NaN ends up as 0 too: std::max returns its first argument unless
    // the second is larger.
    if (assignChanged(m_calloutWidth, std::max<qreal>(0, width)))
        markChanged();
}

void CalloutRectangleNode::setCalloutLength(qreal length)
{
    if (assignChanged(m_calloutLength, std::max<qreal>(0, length)))
        markChanged();
}

void CalloutRectangleNode::setCalloutPosition(CalloutPosition position)
{
    if (assignChanged(m_calloutPosition, position))
        markChanged();
}

void CalloutRectangleNode::setCalloutOffset(qreal offset)
{
    // Not clamped, since the sign matters: a negative offset moves the pointer left or up from the
    // middle.
    if (assignChanged(m_calloutOffset, offset))
        markChanged();
}

QRectF CalloutRectangleNode::bodyRect() const
{
    QRectF body = localRect();
    // The pointer takes at most the whole box along its own axis, so its length cannot turn the
    // body inside out. In a box 100 by 50 with the pointer on top, a length of 11 leaves a body 39
    // high, while 80 is cut to 50 and leaves no height.
    const qreal length = std::min(m_calloutLength,
        m_calloutPosition == CalloutPosition::Top || m_calloutPosition == CalloutPosition::Bottom ? height() : width());
    switch (m_calloutPosition) {
    case CalloutPosition::Top:
        body.setTop(body.top() + length);
        break;
    case CalloutPosition::Bottom:
        body.setBottom(body.bottom() - length);
        break;
    case CalloutPosition::Left:
        body.setLeft(body.left() + length);
        break;
    case CalloutPosition::Right:
        body.setRight(body.right() - length);
        break;
    }
    return body;
}

QPainterPath CalloutRectangleNode::outline() const
{
    const QRectF body = bodyRect();
    QPainterPath path;
    const qreal radius = std::min({ cornerRadius(), body.width() / 2, body.height() / 2 });
    path.addRoundedRect(body, std::max<qreal>(0, radius), std::max<qreal>(0, radius));
    // With a width of zero there is no pointer, yet the body is still shortened by the length.
    if (m_calloutWidth <= 0 || m_calloutLength <= 0)
        return path;

    // The pointer's base sits on the body's edge, its tip on the box's edge.
    const qreal half = m_calloutWidth / 2;
    QPolygonF pointer;
    const QRectF box = localRect();
    switch (m_calloutPosition) {
    case CalloutPosition::Top: {
        // With a body 100 wide, a pointer 23 wide and no offset, the base runs from 38.5 to 61.5
        // and the tip is at 50.
        const qreal x = body.center().x() + m_calloutOffset;
        pointer << QPointF(x - half, body.top()) << QPointF(x, box.top()) << QPointF(x + half, body.top());
        break;
    }
    case CalloutPosition::Bottom: {
        const qreal x = body.center().x() + m_calloutOffset;
        pointer << QPointF(x - half, body.bottom()) << QPointF(x, box.bottom()) << QPointF(x + half, body.bottom());
        break;
    }
    case CalloutPosition::Left: {
        const qreal y = body.center().y() + m_calloutOffset;
        pointer << QPointF(body.left(), y - half) << QPointF(box.left(), y) << QPointF(body.left(), y + half);
        break;
    }
    case CalloutPosition::Right: {
        const qreal y = body.center().y() + m_calloutOffset;
        pointer << QPointF(body.right(), y - half) << QPointF(box.right(), y) << QPointF(body.right(), y + half);
        break;
    }
    }
    QPainterPath tip;
    tip.addPolygon(pointer);
    tip.closeSubpath();
    // Uniting the two areas removes the edge they share; merely adding the triangle to the path
    // would leave a line across the pointer's base when the outline is stroked.
    return path.united(tip);
}

PieNode::PieNode(QString name)
    : Node(NodeKind::Pie, std::move(name))
{
}

void PieNode::setStartAngle(qreal degrees)
{
    if (assignChanged(m_startAngle, degrees))
        markChanged();
}

void PieNode::setEndAngle(qreal degrees)
{
    if (assignChanged(m_endAngle, degrees))
        markChanged();
}

QPainterPath PieNode::outline() const
{
    QPainterPath path;
    const qreal sweep = std::clamp(m_endAngle - m_startAngle, -FullTurn, FullTurn);
    // A NaN passes through the clamp, so it is caught here and gives an empty path. An infinite
    // end with a finite start has already become a full turn.
    if (!std::isfinite(sweep) || !std::isfinite(m_startAngle))
        return path;
    const QRectF box = localRect();
    // A full turn is drawn as a plain ellipse, because the slice's path would leave a radius line
    // from the centre to the rim.
    if (std::abs(sweep) >= FullTurn) {
        path.addEllipse(box);
        return path;
    }
    // Qt counts angles anticlockwise; the pie's run clockwise on screen.
    path.moveTo(box.center());
    // arcTo first draws a line from the centre to the start of the arc, and closing the path draws
    // the other radius. The default angles 0 and -90 give arcTo a start of 0 and a sweep of 90,
    // the upper right quarter.
    path.arcTo(box, -m_startAngle, -sweep);
    path.closeSubpath();
    return path;
}

} // namespace velmora
