/*
 * Draws evenly from 0 to bound - 1, so 6 gives 0 to 5; a bound below 1 gives 0.
 */
#include "shell/SystemRandom.h"

#include <algorithm>

namespace velmora {

SystemRandom::SystemRandom()
    : m_generator(std::random_device {}())
{
}

int SystemRandom::below(int bound)
{
    std::uniform_int_distribution<int> pick(0, std::max(1, bound) - 1);
    return pick(m_generator);
}

} // namespace velmora
