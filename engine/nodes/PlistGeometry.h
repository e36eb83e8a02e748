#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine::plist_geometry {

// Reads the geometry strings of sprite-sheet and particle plists:
// "{x,y}", "{w,h}" and "{{x,y},{w,h}}". Malformed text yields false and
// leaves the output unchanged.
bool parsePoint(const std::string& text, Vec2& out);
bool parseSize(const std::string& text, Size& out);
bool parseRect(const std::string& text, Rect& out);

} // namespace engine::plist_geometry
