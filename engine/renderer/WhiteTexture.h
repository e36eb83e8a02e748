#pragma once

namespace engine {

class Texture2D;

// A 2x2 opaque white texture shared by everything that draws plain colour
// through the textured quad path (so coloured quads batch like sprites).
Texture2D* whiteTexture();

} // namespace engine
