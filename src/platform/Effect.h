#pragma once

#include <QImage>

namespace velmora {

class Node;

// A picture filter attached to a node: the renderer paints the node's content into an image and passes it through
// each enabled effect in order before drawing it.
class Effect {
public:
    virtual ~Effect() = default;

    bool enabled() const { return m_enabled; }
    // Switches the effect on or off; the owner repaints.
    void setEnabled(bool on);
    // The filtered picture; `source` is the node's content at its painted size. The result may cover only the part
    // of that size where anything shows, placed at its offset(); the rest is clear.
    virtual QImage apply(const QImage& source) const = 0;
    // A key that changes whenever the effect's output for the same source would change (for render caches).
    virtual qint64 cacheKey() const = 0;
    // How much smaller than `pixels` the source may be worked out at, 0 … 1: a soft result looks the same from a
    // smaller picture drawn larger. 1 by default.
    virtual double workScale(QSize pixels) const
    {
        Q_UNUSED(pixels);
        return 1;
    }

    Node* owner() const { return m_owner; }

protected:
    // Parameters changed: the owner needs repainting.
    void changed();

private:
    friend class Node;
    Node* m_owner = nullptr;
    bool m_enabled = true;
};

} // namespace velmora
