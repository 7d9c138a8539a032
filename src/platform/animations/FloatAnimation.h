#pragma once

#include "platform/animations/AnimatedProperty.h"
#include "platform/animations/TimedAnimation.h"

#include <QString>

namespace velmora {

// Moves one number property of its target from StartValue to StopValue (TFloatAnimation).
class FloatAnimation : public TimedAnimation {
public:
    FloatAnimation(Clock& clock, Node& target)
        : TimedAnimation(clock, target)
    {
    }

    double startValue() const { return m_startValue; }
    void setStartValue(double value) { m_startValue = value; }
    double stopValue() const { return m_stopValue; }
    void setStopValue(double value) { m_stopValue = value; }

    const QString& propertyName() const { return m_propertyName; }
    // Binds the animation to the target's property of that name (see floatPropertySetter); an unknown name leaves
    // the animation running without effect.
    void setPropertyName(const QString& name);
    // Binds the animation to any setter instead of a named property.
    void setSetter(FloatSetter setter) { m_setter = std::move(setter); }

protected:
    void applyFraction(double fraction) override;

private:
    double m_startValue = 0;
    double m_stopValue = 0;
    QString m_propertyName;
    FloatSetter m_setter;
};

} // namespace velmora
