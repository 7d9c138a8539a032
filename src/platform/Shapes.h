#pragma once

#include "platform/Node.h"

namespace velmora {

// Which side of a callout rectangle its pointer sticks out of.
enum class CalloutPosition { Top, Left, Bottom, Right };

// A speech bubble (TCalloutRectangle): a rounded rectangle with a triangular pointer on one side. The pointer lies
// inside the node's box, so the rounded body is the box less the pointer's length on that side.
class CalloutRectangleNode : public Node {
public:
    explicit CalloutRectangleNode(QString name);

    qreal calloutWidth() const { return m_calloutWidth; }
    void setCalloutWidth(qreal width);
    qreal calloutLength() const { return m_calloutLength; }
    void setCalloutLength(qreal length);
    CalloutPosition calloutPosition() const { return m_calloutPosition; }
    void setCalloutPosition(CalloutPosition position);
    // Moves the pointer along its side, from the middle of that side.
    qreal calloutOffset() const { return m_calloutOffset; }
    void setCalloutOffset(qreal offset);

    // The rounded body without the pointer, in local coordinates.
    QRectF bodyRect() const;
    QPainterPath outline() const override;

private:
    qreal m_calloutWidth = 23;
    qreal m_calloutLength = 11;
    CalloutPosition m_calloutPosition = CalloutPosition::Top;
    qreal m_calloutOffset = 0;
};

// A pie slice (TPie) filling the ellipse of the box. Angles are degrees from three o'clock, clockwise on screen.
class PieNode : public Node {
public:
    explicit PieNode(QString name);

    qreal startAngle() const { return m_startAngle; }
    void setStartAngle(qreal degrees);
    qreal endAngle() const { return m_endAngle; }
    void setEndAngle(qreal degrees);

    QPainterPath outline() const override;

private:
    qreal m_startAngle = 0;
    qreal m_endAngle = -90;
};

} // namespace velmora
