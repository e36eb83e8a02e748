#pragma once

#include <cstddef>

namespace engine {

// Per-frame walks over fewer objects than this mostly find them in the
// caches from the frame before: for them, loading ahead costs more
// instructions than it saves in waiting.
inline constexpr size_t kPrefetchWalksFrom = 4096;

// Starts loading the first `lines` cache lines of an object the caller
// reaches soon, so that walks over objects spread in memory overlap their
// loads. A hint only: it changes no result.
template <size_t lines>
inline void prefetchLines(const void* object) {
    const char* p = static_cast<const char*>(object);
    for (size_t i = 0; i < lines; ++i) __builtin_prefetch(p + 64 * i);
}

} // namespace engine
