#pragma once

#include <cmath>

namespace velmora::layout {

// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4), as every layout
// step rounds. Relies on the default floating-point rounding mode, which nothing in the game changes.
inline double Round(double value)
{
    return std::nearbyint(value);
}

} // namespace velmora::layout
