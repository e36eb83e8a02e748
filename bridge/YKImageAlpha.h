#pragma once

namespace engine {
class Image;
} // namespace engine

// Switching an RGBA8888 image between straight and premultiplied alpha, in
// place. The factor alpha / 255 is a float; results are truncated.
namespace yk_bridge {

// r, g and b become trunc(channel * alpha / 255).
void premultiplyAlpha(engine::Image& image);
// r, g and b become trunc(channel / (alpha / 255)), at most 255; pixels with
// alpha 0 are left as they are.
void unpremultiplyAlpha(engine::Image& image);

} // namespace yk_bridge
