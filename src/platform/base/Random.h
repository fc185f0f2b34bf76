#pragma once

#include <cstdint>
#include <random>

namespace eng {

// The engine's own random numbers (the game's rand() is the C generator).
class RandomEngine
{
public:
    static RandomEngine& instance();

    void seed(uint32_t s) { engine_.seed(s); }
    // Uniform in [min, max], both included; min > max swaps them.
    int randomInt(int min, int max);
    // Uniform in [0, 1).
    float random01();

private:
    std::mt19937 engine_{5489u};
};

// Shorthands on the one engine.
inline int randomInt(int min, int max)
{
    return RandomEngine::instance().randomInt(min, max);
}
inline float random01()
{
    return RandomEngine::instance().random01();
}

} // namespace eng
