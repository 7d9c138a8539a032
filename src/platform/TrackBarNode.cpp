/*
 * Keeps a slider's value within its range and turns pointer presses and moves into values. Value
 * changes go through storeValue(), which clamps, stores and reports whether anything changed; its
 * callers decide which events to raise. A press starts a drag and remembers the value, moves
 * follow the pointer through dragTo(), and the release ends the drag. thumbCentre() and valueAt()
 * are inverse mappings between value and position, so they must be changed together.
 */
#include "platform/TrackBarNode.h"

#include "platform/PropertyHelpers.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Large enough for a fingertip on a bar made tall enough for one; a thin bar gets a thumb its own height.
constexpr qreal MaxThumbSize = 40;
// The band is this share of the bar's height (the thumb stands out above and below it).
constexpr qreal TrackBandShare = 0.3;
constexpr qreal HueBandShare = 0.6;
constexpr qreal HueDefaultValue = 0.5;

} // namespace

TrackBarNode::TrackBarNode(NodeKind kind, QString name)
    : Node(kind, std::move(name))
{
    removeSurface();
    setSize(DefaultWidth, DefaultHeight);
}

void TrackBarNode::setMin(qreal min)
{
    if (!std::isfinite(min) || min == m_min)
        return;
    m_min = min;
    // The other end has to move before storeValue() clamps, as std::clamp needs its lower bound no
    // greater than its upper. Setting Min to 15 on a range of 0 to 10 gives 15 to 15 and a value
    // of 15.
    m_max = std::max(m_max, m_min);
    storeValue(m_value);
    markChanged();
}

void TrackBarNode::setMax(qreal max)
{
    if (!std::isfinite(max) || max == m_max)
        return;
    m_max = max;
    m_min = std::min(m_min, m_max);
    storeValue(m_value);
    markChanged();
}

bool TrackBarNode::storeValue(qreal value)
{
    if (!std::isfinite(value))
        return false;
    const qreal clamped = std::clamp(value, m_min, m_max);
    // Compared after clamping, so asking for 12 when the value already stands at a Max of 10
    // counts as no change and raises nothing.
    if (clamped == m_value)
        return false;
    m_value = clamped;
    markChanged();
    return true;
}

void TrackBarNode::setValue(qreal value)
{
    if (storeValue(value))
        raise(onChange, *this);
}

void TrackBarNode::setValueSilently(qreal value)
{
    storeValue(value);
}

void TrackBarNode::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    // With the drag ended here, the later release finds m_dragging false and raises no onChange.
    m_dragging = false;
    markChanged();
}

qreal TrackBarNode::thumbSize() const
{
    return std::clamp(height(), 0.0, MaxThumbSize);
}

QPointF TrackBarNode::thumbCentre() const
{
    // The centre stays half a thumb from either end. On a bar 100 by 20 the thumb is 20 and the
    // span 80, so a value of 5 in 0 to 10 puts it at 10 + 0.5 × 80 = 50.
    const qreal span = std::max<qreal>(0, width() - thumbSize());
    const qreal range = m_max - m_min;
    const qreal share = range > 0 ? (m_value - m_min) / range : 0;
    return { thumbSize() / 2 + share * span, height() / 2 };
}

QRectF TrackBarNode::trackRect() const
{
    const qreal band = height() * (kind() == NodeKind::HueTrackBar ? HueBandShare : TrackBandShare);
    return { 0, (height() - band) / 2, width(), band };
}

qreal TrackBarNode::valueAt(qreal localX) const
{
    const qreal span = width() - thumbSize();
    // A bar no wider than its thumb has no room to travel, and dividing by its span would be
    // meaningless.
    if (span <= 0 || !std::isfinite(localX))
        return m_min;
    const qreal share = std::clamp((localX - thumbSize() / 2) / span, 0.0, 1.0);
    return m_min + share * (m_max - m_min);
}

void TrackBarNode::dragTo(qreal localX)
{
    if (!storeValue(valueAt(localX)))
        return;
    raise(onTracking, *this);
    if (m_tracking)
        raise(onChange, *this);
}

void TrackBarNode::handleMouseDown(const PointerEvent& event)
{
    if (!m_enabled)
        return;
    Node::handleMouseDown(event);
    if (event.button != MouseButton::Left)
        return;
    m_dragging = true;
    // Must be taken before dragTo(), which may jump the value at once; otherwise a press and
    // release without a move would look unchanged and, with tracking off, raise no onChange.
    m_valueAtPress = m_value;
    dragTo(event.local.x());
}

void TrackBarNode::handleMouseMove(const PointerEvent& event)
{
    Node::handleMouseMove(event);
    if (m_dragging && event.leftButtonHeld)
        dragTo(event.local.x());
}

void TrackBarNode::handleMouseUp(const PointerEvent& event)
{
    Node::handleMouseUp(event);
    if (!m_dragging || event.button != MouseButton::Left)
        return;
    // Cleared before the event, so a handler that asks dragging() sees the drag as over.
    m_dragging = false;
    if (!m_tracking && m_value != m_valueAtPress)
        raise(onChange, *this);
}

HueTrackBarNode::HueTrackBarNode(QString name)
    : TrackBarNode(NodeKind::HueTrackBar, std::move(name))
{
    setMax(1);
    setValueSilently(HueDefaultValue);
}

} // namespace velmora
