#pragma once

#include "game/Devices.h"

#include <random>

namespace velmora {

// Chance from a generator seeded once by the system's entropy source.
class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    int below(int bound) override;

private:
    std::mt19937 m_generator;
};

} // namespace velmora
