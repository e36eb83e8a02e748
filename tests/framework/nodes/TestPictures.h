#pragma once

#include <string>

#include "engine/base/Color.h"

// Pictures written once per process into a temporary folder at the front of
// the file search path, so the tests know every size and colour:
//   base/none.png 3x3 magenta (the placeholder), a.png 10x10 red,
//   b.png 14x14 green, btn.png 20x20 blue, btn_press.png 22x22 yellow,
//   btn_dis.png 24x24 grey, other.png 26x26 white, mask.png 4x4 white.
namespace test_pictures {

// Writes the pictures (first call) and puts their folder first on the search path.
void install();
// Writes a solid PNG of w x h into the folder; returns its file name.
std::string write(const std::string& name, int w, int h, engine::Color4B colour);
// Writes a text file into the folder; returns its full path.
std::string writeText(const std::string& name, const std::string& text);

} // namespace test_pictures
