/*
 * Draws evenly spread whole numbers from one engine, so results depend on the seed and the order
 * of calls.
 */
#include "keep/SeededRandom.h"

namespace velmora {

SeededRandom::SeededRandom(unsigned seed)
    : m_engine(seed)
{
}

SeededRandom::SeededRandom()
    : m_engine(std::random_device {}())
{
}

// bound must be at least 1; 6 gives 0 to 5.
int SeededRandom::below(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(m_engine);
}

} // namespace velmora
