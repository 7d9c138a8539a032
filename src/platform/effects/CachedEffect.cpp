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
