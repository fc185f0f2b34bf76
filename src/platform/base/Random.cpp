#include "platform/base/Random.h"

#include <utility>

namespace eng {

RandomEngine& RandomEngine::instance()
{
    static RandomEngine r;
    return r;
}

int RandomEngine::randomInt(int min, int max)
{
    if (min > max)
        std::swap(min, max);
    // Rejection sampling on the raw word: the same sequence on every standard library.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint64_t v;
    do {
        v = engine_();
    } while (v >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(v % span));
}

float RandomEngine::random01()
{
    // Built from the raw word so the sequence is the same on every standard library.
    return static_cast<float>(engine_() >> 8) / 16777216.0f;
}

} // namespace eng
