#pragma once

#include "platform/Node.h"

namespace velmora {

// Where text sits along one axis of its box.
enum class TextAlign { Leading, Center, Trailing };

// Text in a box (TText): one font size, one colour, aligned in the box and wrapped at word boundaries if asked.
// Text never takes the pointer unless HitTest is switched on, so a message never blocks a tap behind it.
class TextNode : public Node {
public:
    explicit TextNode(QString name)
        : TextNode(NodeKind::Text, std::move(name))
    {
    }

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // Font size in view pixels.
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    QColor textColour() const { return m_textColour; }
    void setTextColour(QColor colour);
    TextAlign horizontalAlign() const { return m_horizontalAlign; }
    void setHorizontalAlign(TextAlign align);
    TextAlign verticalAlign() const { return m_verticalAlign; }
    void setVerticalAlign(TextAlign align);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    static constexpr qreal DefaultFontSize = 12;

protected:
    TextNode(NodeKind kind, QString name);

private:
    QString m_text;
    qreal m_fontSize = DefaultFontSize;
    QColor m_textColour = Qt::black;
    TextAlign m_horizontalAlign = TextAlign::Center;
    TextAlign m_verticalAlign = TextAlign::Center;
    bool m_wordWrap = true;
};

// A caption (TLabel): text from the leading edge, centred vertically, on one line.
class LabelNode : public TextNode {
public:
    explicit LabelNode(QString name);
};

// A push button (TButton): a framed, rounded face with its caption centred; its Click is the press's result.
class ButtonNode : public TextNode {
public:
    explicit ButtonNode(QString name);
};

} // namespace velmora
