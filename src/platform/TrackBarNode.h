#pragma once

#include "platform/Node.h"

#include <functional>

namespace velmora {

// A horizontal slider (TTrackBar). The player drags the thumb, or presses anywhere on the bar to jump it there.
// While the thumb moves OnTracking reports each new value; OnChange follows the Tracking rule: with Tracking on, on
// every change while dragging; with it off, once at the release if the value differs from the one at the press.
// A value set by the program raises OnChange too, as the toolkit does; setValueSilently raises nothing.
class TrackBarNode : public Node {
public:
    explicit TrackBarNode(QString name)
        : TrackBarNode(NodeKind::TrackBar, std::move(name))
    {
    }

    qreal min() const { return m_min; }
    // Lowers Max to it if needed and clamps the value, silently.
    void setMin(qreal min);
    qreal max() const { return m_max; }
    // Raises Min to it if needed and clamps the value, silently.
    void setMax(qreal max);
    qreal value() const { return m_value; }
    // Sets the value clamped to Min … Max; raises OnChange when it changed.
    void setValue(qreal value);
    // Sets the value clamped to Min … Max without raising anything (the game's programmatic changes).
    void setValueSilently(qreal value);
    bool tracking() const { return m_tracking; }
    void setTracking(bool on) { m_tracking = on; }
    // True between a press on the bar and its release.
    bool dragging() const { return m_dragging; }
    // A disabled bar is drawn faded and ignores the pointer; disabling it ends a drag without raising anything.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    std::function<void(Node&)> onChange;
    std::function<void(Node&)> onTracking;

    // --- geometry, in local coordinates ---------------------------------------------------------------------
    // Diameter of the round thumb.
    qreal thumbSize() const;
    QPointF thumbCentre() const;
    // The band the thumb runs along.
    QRectF trackRect() const;
    // The value the thumb takes with its centre at local x (clamped to the ends).
    qreal valueAt(qreal localX) const;

    void handleMouseDown(const PointerEvent& event) override;
    void handleMouseMove(const PointerEvent& event) override;
    void handleMouseUp(const PointerEvent& event) override;

    static constexpr qreal DefaultWidth = 100;
    static constexpr qreal DefaultHeight = 20;

protected:
    TrackBarNode(NodeKind kind, QString name);

private:
    // Stores a clamped value; true if it changed.
    bool storeValue(qreal value);
    void dragTo(qreal localX);

    qreal m_min = 0;
    qreal m_max = 10;
    qreal m_value = 0;
    bool m_tracking = true;
    bool m_dragging = false;
    bool m_enabled = true;
    qreal m_valueAtPress = 0;
};

// A track bar whose band shows the hue circle from red through the rainbow back to red (THueTrackBar).
class HueTrackBarNode : public TrackBarNode {
public:
    explicit HueTrackBarNode(QString name);
};

} // namespace velmora
