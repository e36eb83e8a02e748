/*
 * Reads the rectangle into one buffer, copies its rows in reverse into a second and hands that to
 * the image.
 */
#include "engine/renderer/ReadPixels.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

#include "engine/renderer/GLState.h"
#include "engine/renderer/Image.h"

namespace engine {

bool readFramebufferInto(Image& image, int x, int y, int width, int height) {
    // On this failure the image is untouched.
    if (width <= 0 || height <= 0 || !gl::isContextCurrent()) return false;
    size_t rowBytes = size_t(width) * 4;
    std::vector<unsigned char> pixels(rowBytes * size_t(height));
    // Rows follow each other without padding, as the rowBytes offsets expect.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<unsigned char> flipped(pixels.size());
    for (int row = 0; row < height; ++row) {
        // With height 3, row 0 takes GL's row 2 and row 2 takes row 0.
        std::memcpy(&flipped[size_t(row) * rowBytes], &pixels[size_t(height - 1 - row) * rowBytes], rowBytes);
    }
    return image.initWithRawData(flipped.data(), flipped.size(), width, height, 8, true);
}

} // namespace engine
