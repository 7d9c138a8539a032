#include "platform/effects/CachedEffect.h"

namespace velmora {

namespace {

// One counter for all effects, so a key never repeats, even across effects of the same kind.
qint64 nextEffectStamp()
{
    static qint64 counter = 0;
    return ++counter;
}

bool samePicture(const QImage& a, const QImage& b)
{
    // Same cache key is the cheap common case; otherwise compare the pixels (stops at the first difference).
    return a.cacheKey() == b.cacheKey() || a == b;
}

} // namespace

CachedEffect::CachedEffect()
    : m_stamp(nextEffectStamp())
{
}

void CachedEffect::parametersChanged()
{
    m_stamp = nextEffectStamp();
    // Stamps never repeat: the last result can no longer be answered, and holding it (and its source) would keep
    // two pictures of the node's size alive until the next apply, or for good once the effect is switched off.
    m_lastSource = QImage();
    m_lastResult = QImage();
    changed();
}

QImage CachedEffect::apply(const QImage& source) const
{
    if (source.isNull() || source.width() == 0 || source.height() == 0)
        return source;
    if (m_lastStamp == m_stamp && !m_lastSource.isNull() && samePicture(m_lastSource, source))
        return m_lastResult;
    const QImage premultiplied = source.format() == QImage::Format_ARGB32_Premultiplied
        ? source
        : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_lastResult = render(premultiplied);
    m_lastSource = source;
    m_lastStamp = m_stamp;
    return m_lastResult;
}

} // namespace velmora
