#pragma once

#include "platform/Node.h"

#include <QRgb>

#include <functional>

namespace velmora {

// A colour chooser (TColorPanel): a square of saturation (left to right) and lightness (top light, bottom dark) for
// the current hue, and a hue strip on its right (top to bottom). Pressing or dragging in either picks a colour and
// raises OnChange. A colour set by the program raises OnChange too when it differs; setColorSilently does not.
// Without UseAlpha a picked colour is opaque; a colour set by the program is kept as given.
class ColorPanelNode : public Node {
public:
    explicit ColorPanelNode(QString name);

    QColor color() const { return QColor::fromRgba(m_rgba); }
    void setColor(QColor colour);
    void setColorSilently(QColor colour);
    bool useAlpha() const { return m_useAlpha; }
    void setUseAlpha(bool on) { m_useAlpha = on; }

    // The hue, saturation and lightness the panel shows, each 0 … 1 (the hue survives a grey colour).
    qreal hue() const { return m_hue; }
    qreal saturation() const { return m_saturation; }
    qreal lightness() const { return m_lightness; }

    std::function<void(Node&)> onChange;

    // --- geometry, in local coordinates ---------------------------------------------------------------------
    QRectF quadRect() const;
    QRectF hueStripRect() const;

    void handleMouseDown(const PointerEvent& event) override;
    void handleMouseMove(const PointerEvent& event) override;
    void handleMouseUp(const PointerEvent& event) override;

    static constexpr qreal DefaultWidth = 130;
    static constexpr qreal DefaultHeight = 150;

private:
    enum class Drag { None, Quad, Hue };
    // Takes the colour and its hue, saturation and lightness; true if the colour changed.
    bool store(QColor colour);
    void pick(QPointF local);

    QRgb m_rgba = qRgba(255, 255, 255, 255);
    qreal m_hue = 0;
    qreal m_saturation = 0;
    qreal m_lightness = 1;
    bool m_useAlpha = true;
    Drag m_drag = Drag::None;
};

} // namespace velmora
