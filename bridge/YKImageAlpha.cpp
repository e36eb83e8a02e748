/*
 * Both conversions share one loop over the pixels and differ only in the function applied to each
 * colour byte; alpha is read but not written.
 */
#include "YKImageAlpha.h"

#include <algorithm>
#include <cstddef>

#include "engine/renderer/Image.h"

namespace {

template <class Convert>
void forEachColour(engine::Image& image, Convert convert) {
    unsigned char* p = image.getData();
    // The smaller of the two sizes bounds the loop, so a buffer shorter than width * height * 4 is
    // not overrun.
    const size_t length = std::min(image.getDataLen(), size_t(image.getWidth()) * size_t(image.getHeight()) * 4);
    for (size_t i = 0; i + 3 < length; i += 4) {
        const unsigned char alpha = p[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            p[i + c] = convert(p[i + c], alpha);
        }
    }
}

} // namespace

namespace yk_bridge {

void premultiplyAlpha(engine::Image& image) {
    forEachColour(image, [](unsigned char channel, unsigned char alpha) {
        const float factor = alpha / 255.0f;
        return static_cast<unsigned char>(channel * factor);
    });
}

void unpremultiplyAlpha(engine::Image& image) {
    forEachColour(image, [](unsigned char channel, unsigned char alpha) {
        if (alpha == 0) {
            return channel;
        }
        // With alpha 128, a channel of 200 premultiplies to 100 and comes back as 199, so a round
        // trip can lose a step.
        const float factor = alpha / 255.0f;
        // A colour brighter than its alpha (not premultiplied) would overflow.
        return static_cast<unsigned char>(std::min(channel / factor, 255.0f));
    });
}

} // namespace yk_bridge
