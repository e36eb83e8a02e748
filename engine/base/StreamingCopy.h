#pragma once

#include <cstddef>

namespace engine {

// memcpy for a destination that nothing reads soon: on x86 the aligned
// middle is written with non-temporal stores, which skip reading the
// destination into the cache and leave the cache to the caller's hot data.
// The regions must not overlap.
void streamingCopy(void* destination, const void* source, size_t size);

} // namespace engine
