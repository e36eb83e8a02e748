#pragma once

#include <cstdint>

namespace engine::random {

// The engine's own generator, for effects and the autoplayer. Main thread only.
void seed(uint32_t value);
// Uniform in [min, max], both included; min > max are swapped.
int randomInt(int min, int max);
// Uniform in [0, 1).
float random01();

} // namespace engine::random
