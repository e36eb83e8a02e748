/*
 * Copies bytes, writing large blocks on SSE2 builds with 16-byte stores that bypass the cache.
 * Such a copy has three steps: an ordinary head up to alignment, streamed blocks of 64 bytes and
 * an ordinary tail. Small copies and other builds go straight to the final memcpy.
 */
#include "engine/base/StreamingCopy.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

void streamingCopy(void* destination, const void* source, size_t size) {
    if (size == 0) return; // either pointer may then be null
    auto* d = static_cast<uint8_t*>(destination);
    const auto* s = static_cast<const uint8_t*>(source);
#if defined(__SSE2__)
    // Small copies gain nothing from bypassing the cache.
    constexpr size_t kMinimum = 4096;
    if (size >= kMinimum) {
        // Streaming stores need a 16-byte aligned destination: an address with 5 in its low four
        // bits gives a head of 11, and the outer mask turns 16 into 0 for an aligned one.
        const size_t head = (16 - (reinterpret_cast<uintptr_t>(d) & 15)) & 15;
        std::memcpy(d, s, head);
        d += head;
        s += head;
        size -= head;
        for (; size >= 64; size -= 64, d += 64, s += 64) {
            // Only the destination was aligned, so the source needs unaligned loads.
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 32));
            const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 48));
            _mm_stream_si128(reinterpret_cast<__m128i*>(d), a);
            _mm_stream_si128(reinterpret_cast<__m128i*>(d + 16), b);
            _mm_stream_si128(reinterpret_cast<__m128i*>(d + 32), c);
            _mm_stream_si128(reinterpret_cast<__m128i*>(d + 48), e);
        }
        // Later ordinary stores and loads see the streamed bytes.
        _mm_sfence();
    }
#endif
    std::memcpy(d, s, size);
}

} // namespace engine
