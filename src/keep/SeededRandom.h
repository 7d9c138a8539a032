#pragma once

#include "game/Devices.h"

#include <random>

namespace velmora {

// Chance from a Mersenne twister: seeded by the caller (tests) or from the system's entropy (the game).
class SeededRandom final : public RandomSource {
public:
    // A source that repeats for the same seed.
    explicit SeededRandom(unsigned seed);
    // A source seeded from the system's entropy.
    SeededRandom();

    int below(int bound) override;

private:
    std::mt19937 m_engine;
};

} // namespace velmora
