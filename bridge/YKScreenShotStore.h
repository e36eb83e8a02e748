#pragma once

#include <string>

namespace engine {
class Image;
} // namespace engine

// The process's one screenshot: a kept image or the path of the file it was
// taken from, never both. Main thread only.
namespace yk_screenshot {

// The texture cache key of the texture made from a kept image.
inline const char* const kTextureKey = "_K_YK_SC";

engine::Image* keptImage();
const std::string& keptPath();
// Keeps the image (retained) or the path, dropping the other.
void keepImage(engine::Image* image);
void keepPath(const std::string& path);
// Forgets both.
void forget();

} // namespace yk_screenshot
