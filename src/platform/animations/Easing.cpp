#include "platform/animations/Easing.h"

namespace velmora {

namespace {

// The "in" form of each curve: slow at 0, reaching 1 at 1.
double easeIn(double t, Interpolation interpolation)
{
    switch (interpolation) {
    case Interpolation::Linear:
        return t;
    case Interpolation::Quadratic:
        return t * t;
    }
    return t;
}

} // namespace

double ease(double t, Interpolation interpolation, AnimationType type)
{
    // The ends are pinned so an animation lands exactly on its start and stop values despite rounding in the curves.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (type) {
    case AnimationType::In:
        return easeIn(t, interpolation);
    case AnimationType::Out:
        return 1 - easeIn(1 - t, interpolation);
    case AnimationType::InOut:
        return t < 0.5 ? easeIn(2 * t, interpolation) / 2 : 1 - easeIn(2 - 2 * t, interpolation) / 2;
    }
    return t;
}

} // namespace velmora
