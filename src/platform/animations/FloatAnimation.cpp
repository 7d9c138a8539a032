#include "platform/animations/FloatAnimation.h"

#include <cmath>

namespace velmora {

void FloatAnimation::setPropertyName(const QString& name)
{
    m_propertyName = name;
    m_setter = floatPropertySetter(target(), name);
}

void FloatAnimation::applyFraction(double fraction)
{
    // std::lerp is exact at both ends: the property lands on StopValue itself, not on a rounding of it.
    if (m_setter)
        m_setter(std::lerp(m_startValue, m_stopValue, fraction));
}

} // namespace velmora
