/*
 * Defines three colour types, two with 8-bit channels and one with floats, and the conversions
 * between them. Bytes become floats by division by 255, and floats become bytes through
 * color_detail::toByte(). Conversions are explicit, so neither a loss of precision nor a dropped
 * or added alpha happens unnoticed.
 */
#pragma once

#include <cstdint>

namespace engine {

// Declared ahead because the constructors of Color3B and Color4B name types defined further down.
struct Color4B;
struct Color4F;

// 8-bit RGB colour.
struct Color3B {
    uint8_t r = 0, g = 0, b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t rr, uint8_t gg, uint8_t bb) : r(rr), g(gg), b(bb) {}
    explicit Color3B(const Color4B& c);
    explicit Color3B(const Color4F& c);

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    // Only declared here, since a class is incomplete inside its own body; the definitions follow
    // below.
    static const Color3B WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW, ORANGE, MAGENTA;
};

// 8-bit RGBA colour.
struct Color4B {
    // The default is fully transparent black, unlike BLACK, whose alpha is 255.
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t rr, uint8_t gg, uint8_t bb, uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
    // A colour without alpha becomes opaque unless the caller passes another value.
    constexpr explicit Color4B(const Color3B& c, uint8_t aa = 255) : r(c.r), g(c.g), b(c.b), a(aa) {}
    explicit Color4B(const Color4F& c);

    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW, ORANGE, MAGENTA;
};

// Floating RGBA colour, channels in [0, 1].
struct Color4F {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    constexpr explicit Color4F(const Color3B& c, float aa = 1.0f)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(aa) {}
    constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

    // Compares floats exactly, so values reached by different arithmetic may differ in the last
    // bit and count as unequal.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW, ORANGE, MAGENTA;
};

// Inline lets every source file that includes the header share one object. The constexpr
// constructors make these compile-time values, so other static initialisers can read them in any
// order.
inline const Color3B Color3B::WHITE{255, 255, 255};
inline const Color3B Color3B::BLACK{0, 0, 0};
inline const Color3B Color3B::GRAY{166, 166, 166};
inline const Color3B Color3B::RED{255, 0, 0};
inline const Color3B Color3B::GREEN{0, 255, 0};
inline const Color3B Color3B::BLUE{0, 0, 255};
inline const Color3B Color3B::YELLOW{255, 255, 0};
inline const Color3B Color3B::ORANGE{255, 127, 0};
inline const Color3B Color3B::MAGENTA{255, 0, 255};

inline const Color4B Color4B::WHITE{255, 255, 255, 255};
inline const Color4B Color4B::BLACK{0, 0, 0, 255};
inline const Color4B Color4B::GRAY{166, 166, 166, 255};
inline const Color4B Color4B::RED{255, 0, 0, 255};
inline const Color4B Color4B::GREEN{0, 255, 0, 255};
inline const Color4B Color4B::BLUE{0, 0, 255, 255};
inline const Color4B Color4B::YELLOW{255, 255, 0, 255};
inline const Color4B Color4B::ORANGE{255, 127, 0, 255};
inline const Color4B Color4B::MAGENTA{255, 0, 255, 255};

inline const Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};
// Uses the same division as the conversion from bytes, so this equals Color4F(Color4B::GRAY)
// exactly; a rounded decimal might not.
inline const Color4F Color4F::GRAY{166 / 255.0f, 166 / 255.0f, 166 / 255.0f, 1.0f};
inline const Color4F Color4F::RED{1.0f, 0.0f, 0.0f, 1.0f};
inline const Color4F Color4F::GREEN{0.0f, 1.0f, 0.0f, 1.0f};
inline const Color4F Color4F::BLUE{0.0f, 0.0f, 1.0f, 1.0f};
inline const Color4F Color4F::YELLOW{1.0f, 1.0f, 0.0f, 1.0f};
inline const Color4F Color4F::ORANGE{1.0f, 127 / 255.0f, 0.0f, 1.0f};
inline const Color4F Color4F::MAGENTA{1.0f, 0.0f, 1.0f, 1.0f};

namespace color_detail {
// Rounds a [0, 1] channel to 0..255, clamping out-of-range input.
constexpr uint8_t toByte(float channel) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5, then 128. A byte turned
    // into a float comes back unchanged, as 166 / 255 gives about 166.5 here, cut to 166.
    return channel <= 0.0f ? 0 : channel >= 1.0f ? 255 : static_cast<uint8_t>(channel * 255.0f + 0.5f);
}
} // namespace color_detail

// Defined down here because the bodies read members of types that are incomplete where the
// constructors are declared. Alpha is dropped, not multiplied into the channels.
inline Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
inline Color3B::Color3B(const Color4F& c)
    : r(color_detail::toByte(c.r)), g(color_detail::toByte(c.g)), b(color_detail::toByte(c.b)) {}
inline Color4B::Color4B(const Color4F& c)
    : r(color_detail::toByte(c.r)),
      g(color_detail::toByte(c.g)),
      b(color_detail::toByte(c.b)),
      a(color_detail::toByte(c.a)) {}

} // namespace engine
