#pragma once

#include "platform/Effect.h"
#include "platform/PropertyHelpers.h"

namespace velmora {

// An effect whose output depends only on its source and its parameters. Every parameter change draws a new cache
// key, and the last result is kept: the renderer paints a node's content afresh whenever anything on the node
// changed (a sibling effect's parameter, say), and an equal source with unchanged parameters is then answered
// without filtering again.
class CachedEffect : public Effect {
public:
    QImage apply(const QImage& source) const final;
    qint64 cacheKey() const final { return m_stamp; }

protected:
    CachedEffect();

    // The filtered picture for a premultiplied ARGB32 source that is not empty.
    virtual QImage render(const QImage& source) const = 0;

    // Stores a parameter; a real change draws a new cache key and asks for a repaint.
    template <class T> void setParameter(T& field, const T& value)
    {
        if (assignChanged(field, value))
            parametersChanged();
    }
    // For parameters that cannot be compared cheaply (pictures): always counts as a change.
    void parametersChanged();

private:
    qint64 m_stamp;
    mutable QImage m_lastSource;
    mutable QImage m_lastResult;
    mutable qint64 m_lastStamp = 0;
};

} // namespace velmora
