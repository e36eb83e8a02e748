#pragma once

// The one font of every game label: Comfortaa Bold, which the install step
// takes from Debian's fonts-comfortaa into the resources, or the bundled
// DejaVu Sans Bold wherever that file is missing.
namespace GameFont {

constexpr const char* FILE = "fonts/Comfortaa-Bold.ttf";
constexpr const char* FALLBACK = "fonts/DejaVuSans-Bold.ttf";

// Where the game's font is missing, every read of it reads the bundled one.
void install();

} // namespace GameFont
