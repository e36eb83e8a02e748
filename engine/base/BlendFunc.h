#pragma once

namespace engine {

// Source and destination blend factors as raw GL enum values
// (GL_ONE = 1, GL_SRC_ALPHA = 770, GL_ONE_MINUS_SRC_ALPHA = 771), the way layouts store them.
struct BlendFunc {
    unsigned int src = 1;
    unsigned int dst = 771;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

inline const BlendFunc BlendFunc::DISABLE{1, 0};
inline const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 771};
inline const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{770, 771};
inline const BlendFunc BlendFunc::ADDITIVE{770, 1};

} // namespace engine
