/*
 * Holds the text settings shared by plain text, labels and buttons, and sets the defaults in which
 * these differ. The base constructor runs first and leaves a node without a surface or hit
 * testing; the derived constructors then change what they need through the ordinary setters.
 * Drawing is not done here: the setters just store a value and call markChanged when it differs.
 */
#include "platform/TextNode.h"

#include "platform/PropertyHelpers.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

const QColor ButtonFace(0xE6, 0xE6, 0xE6);
const QColor ButtonFrame(0xA0, 0xA0, 0xA0);
constexpr qreal ButtonCornerRadius = 4;
// Far beyond any text the game shows; keeps a runaway size from asking the font engine for absurd glyphs.
constexpr qreal MaxFontSize = 1000;

} // namespace

TextNode::TextNode(NodeKind kind, QString name)
    : Node(kind, std::move(name))
{
    removeSurface();
    setHitTest(false);
}

void TextNode::setText(const QString& text)
{
    if (assignChanged(m_text, text))
        markChanged();
}

void TextNode::setFontSize(qreal size)
{
    // Refused before the clamp, which would let a NaN through. Finite sizes are brought into
    // range: 0 becomes 1 and 5000 becomes 1000.
    if (!std::isfinite(size))
        return;
    if (assignChanged(m_fontSize, std::clamp<qreal>(size, 1, MaxFontSize)))
        markChanged();
}

void TextNode::setTextColour(QColor colour)
{
    if (assignChanged(m_textColour, colour))
        markChanged();
}

void TextNode::setHorizontalAlign(TextAlign align)
{
    if (assignChanged(m_horizontalAlign, align))
        markChanged();
}

void TextNode::setVerticalAlign(TextAlign align)
{
    if (assignChanged(m_verticalAlign, align))
        markChanged();
}

void TextNode::setWordWrap(bool on)
{
    if (assignChanged(m_wordWrap, on))
        markChanged();
}

LabelNode::LabelNode(QString name)
    : TextNode(NodeKind::Label, std::move(name))
{
    setHorizontalAlign(TextAlign::Leading);
    setWordWrap(false);
}

ButtonNode::ButtonNode(QString name)
    : TextNode(NodeKind::Button, std::move(name))
{
    // The base constructor has removed the surface and switched hit testing off, so the button has
    // to set its fill, frame and hit testing again afterwards.
    setFillColour(ButtonFace);
    setFillKind(FillKind::Solid);
    Stroke frame;
    frame.colour = ButtonFrame;
    setStroke(frame);
    setCornerRadius(ButtonCornerRadius);
    setWordWrap(false);
    setHitTest(true);
}

} // namespace velmora
