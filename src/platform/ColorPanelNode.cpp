/*
 * Holds a colour both as 8-bit RGBA and as hue, saturation and lightness, and keeps the two in
 * step. Colours set by the program are split into the three shares, while pointer input sets the
 * shares by position and builds the colour from them. A press decides which part is being dragged,
 * and moves keep to that part until the left button is released.
 */
#include "platform/ColorPanelNode.h"

#include "platform/PropertyHelpers.h"

#include <algorithm>

namespace velmora {

namespace {

// The hue strip is a finger's width on a panel of a child's hand size.
constexpr qreal HueStripShare = 0.2;
constexpr qreal MinHueStripWidth = 16;
constexpr qreal MaxHueStripWidth = 44;
constexpr qreal StripGap = 4;

qreal shareAlong(qreal value, qreal start, qreal length)
{
    // Positions beyond either end count as that end, so a drag that leaves the area picks its
    // edge; an area without length gives 0.
    return length > 0 ? std::clamp((value - start) / length, 0.0, 1.0) : 0.0;
}

} // namespace

ColorPanelNode::ColorPanelNode(QString name)
    : Node(NodeKind::ColorPanel, std::move(name))
{
    removeSurface();
    setSize(DefaultWidth, DefaultHeight);
}

bool ColorPanelNode::store(QColor colour)
{
    if (!colour.isValid() || colour.rgba() == m_rgba)
        return false;
    m_rgba = colour.rgba();
    const QColor hsl = colour.toHsl();
    // Qt reports a hue of -1 for greys; the old hue is kept then, so the square does not jump to
    // another colour.
    if (hsl.hslHueF() >= 0)
        m_hue = hsl.hslHueF();
    m_saturation = hsl.hslSaturationF();
    m_lightness = hsl.lightnessF();
    markChanged();
    return true;
}

void ColorPanelNode::setColor(QColor colour)
{
    if (store(colour))
        raise(onChange, *this);
}

void ColorPanelNode::setColorSilently(QColor colour)
{
    store(colour);
}

QRectF ColorPanelNode::hueStripRect() const
{
    // At the default width of 130 the strip is 26 wide and starts at 104, leaving a quad of 100
    // after the gap. At width 50 the share of 10 is raised to 16.
    const qreal strip = std::clamp(width() * HueStripShare, MinHueStripWidth, MaxHueStripWidth);
    return { std::max<qreal>(0, width() - strip), 0, std::min(strip, width()), height() };
}

QRectF ColorPanelNode::quadRect() const
{
    return { 0, 0, std::max<qreal>(0, hueStripRect().left() - StripGap), height() };
}

void ColorPanelNode::pick(QPointF local)
{
    if (m_drag == Drag::Hue) {
        const QRectF strip = hueStripRect();
        m_hue = shareAlong(local.y(), strip.top(), strip.height());
    } else {
        const QRectF quad = quadRect();
        m_saturation = shareAlong(local.x(), quad.left(), quad.width());
        m_lightness = 1 - shareAlong(local.y(), quad.top(), quad.height());
    }
    QColor picked = QColor::fromHslF(
        static_cast<float>(m_hue), static_cast<float>(m_saturation), static_cast<float>(m_lightness));
    // The panel has no control for alpha, so a pick keeps the current one or makes the colour
    // opaque.
    picked.setAlpha(m_useAlpha ? qAlpha(m_rgba) : 255);
    // Marked even if the colour stays the same: moving the hue on white changes the square and the
    // marker but not the colour, so onChange is not raised.
    markChanged();
    if (assignChanged(m_rgba, picked.rgba()))
        raise(onChange, *this);
}

void ColorPanelNode::handleMouseDown(const PointerEvent& event)
{
    Node::handleMouseDown(event);
    if (event.button != MouseButton::Left)
        return;
    // A press in the gap counts as the quad and picks its right edge.
    m_drag = hueStripRect().contains(event.local) ? Drag::Hue : Drag::Quad;
    pick(event.local);
}

void ColorPanelNode::handleMouseMove(const PointerEvent& event)
{
    Node::handleMouseMove(event);
    // The button is checked as well, so a drag whose release never arrived stops picking.
    if (m_drag != Drag::None && event.leftButtonHeld)
        pick(event.local);
}

void ColorPanelNode::handleMouseUp(const PointerEvent& event)
{
    Node::handleMouseUp(event);
    if (event.button == MouseButton::Left)
        m_drag = Drag::None;
}

} // namespace velmora
