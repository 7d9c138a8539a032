#pragma once

namespace velmora {

// The curve an animation's value follows over its duration.
enum class Interpolation { Linear, Quadratic };

// Which end of the curve is eased: In starts slowly, Out ends slowly, InOut both.
enum class AnimationType { In, Out, InOut };

// Maps linear progress `t` (0 … 1) onto the curve; 0 and 1 map exactly onto themselves.
double ease(double t, Interpolation interpolation, AnimationType type);

} // namespace velmora
