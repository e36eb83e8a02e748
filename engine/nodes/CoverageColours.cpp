#include "engine/nodes/CoverageColours.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

CoverageColours::CoverageColours(const Color4B& color) : _color(color) {
    const uint32_t source[4] = {color.r, color.g, color.b, 255};
    for (uint32_t m = 0; m < 256; ++m) {
        const uint32_t a = m * color.a;
        for (int c = 0; c < 4; ++c) _table[m][c] = uint8_t((source[c] * a + 32512) / 65025);
    }
}

namespace {

#if defined(__SSE2__)
// 16 bytes to `d`: past the cache when `Streamed` (`d` is then 16-byte aligned).
template <bool Streamed>
void store(uint8_t* d, __m128i v) {
    if constexpr (Streamed) _mm_stream_si128(reinterpret_cast<__m128i*>(d), v);
    else _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v);
}

// The pixels of the coverages 8 or 16 at a time for an opaque colour; returns
// how many it painted (a multiple of 8, the rest left to the table).
template <bool Streamed>
int paintOpaque(const Color4B& colour, uint8_t* rgba, const uint8_t* coverage, int count) {
    int x = 0;
    auto pure = [](uint8_t c) { return c == 0 || c == 255; };
    if (pure(colour.r) && pure(colour.g) && pure(colour.b)) {
        // Each channel is the coverage or 0 (white, black, red...): the
        // coverage repeated four times, masked, 16 pixels at a time.
        const __m128i keep =
            _mm_set1_epi32(int(uint32_t(colour.r) | uint32_t(colour.g) << 8 | uint32_t(colour.b) << 16 | 0xFF000000u));
        for (; x + 16 <= count; x += 16) {
            const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage + x));
            const __m128i lo = _mm_unpacklo_epi8(m, m), hi = _mm_unpackhi_epi8(m, m);
            uint8_t* d = rgba + size_t(x) * 4;
            store<Streamed>(d, _mm_and_si128(_mm_unpacklo_epi16(lo, lo), keep));
            store<Streamed>(d + 16, _mm_and_si128(_mm_unpackhi_epi16(lo, lo), keep));
            store<Streamed>(d + 32, _mm_and_si128(_mm_unpacklo_epi16(hi, hi), keep));
            store<Streamed>(d + 48, _mm_and_si128(_mm_unpackhi_epi16(hi, hi), keep));
        }
        return x;
    }
    // With alpha 255 a channel is (c * 255 * m + 32512) / 65025, which is
    // c * m / 255 rounded: t = c * m + 128, (t + (t >> 8)) >> 8, in 16-bit
    // lanes (t stays below 65536).
    const __m128i zero = _mm_setzero_si128();
    const __m128i channels = _mm_setr_epi16(colour.r, colour.g, colour.b, 255, colour.r, colour.g, colour.b, 255);
    const __m128i half = _mm_set1_epi16(128);
    auto twoPixels = [&](__m128i m) {
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(m, channels), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; x + 8 <= count; x += 8) {
        const __m128i m = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(coverage + x)), zero);
        const __m128i lo = _mm_unpacklo_epi16(m, m), hi = _mm_unpackhi_epi16(m, m);
        const __m128i p01 = twoPixels(_mm_unpacklo_epi32(lo, lo)), p23 = twoPixels(_mm_unpackhi_epi32(lo, lo));
        const __m128i p45 = twoPixels(_mm_unpacklo_epi32(hi, hi)), p67 = twoPixels(_mm_unpackhi_epi32(hi, hi));
        store<Streamed>(rgba + size_t(x) * 4, _mm_packus_epi16(p01, p23));
        store<Streamed>(rgba + size_t(x) * 4 + 16, _mm_packus_epi16(p45, p67));
    }
    return x;
}
#endif

} // namespace

void CoverageColours::paint(uint8_t* rgba, const uint8_t* coverage, int count, bool streamed) const {
    int x = 0;
#if defined(__SSE2__)
    if (_color.a == 255) {
        if (streamed && (reinterpret_cast<uintptr_t>(rgba) & 15) == 0) {
            x = paintOpaque<true>(_color, rgba, coverage, count);
            // Later loads and stores see the streamed pixels.
            _mm_sfence();
        } else {
            x = paintOpaque<false>(_color, rgba, coverage, count);
        }
    }
#endif
    for (; x < count; ++x) std::memcpy(rgba + size_t(x) * 4, _table[coverage[x]].data(), 4);
}

} // namespace engine
