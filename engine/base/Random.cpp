#include "engine/base/Random.h"

#include <random>
#include <utility>

namespace engine::random {

namespace {
std::mt19937& generator() {
    static std::mt19937 engine(5489u);
    return engine;
}
} // namespace

void seed(uint32_t value) { generator().seed(value); }

int randomInt(int min, int max) {
    if (min > max) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(generator());
}

float random01() {
    // 24 random bits fill a float mantissa exactly, so the result stays below 1.
    return static_cast<float>(generator()() >> 8) * (1.0f / 16777216.0f);
}

} // namespace engine::random
