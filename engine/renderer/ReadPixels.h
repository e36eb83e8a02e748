#pragma once

namespace engine {

class Image;

// Reads a rectangle of the bound framebuffer into `image` (RGBA8888,
// premultiplied as drawn), turning GL's bottom-up rows so that row 0 is on top.
bool readFramebufferInto(Image& image, int x, int y, int width, int height);

} // namespace engine
