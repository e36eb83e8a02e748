// The engine's pixel-test helpers, shared with the rendering tests.
#include "engine/render/RenderTestSupport.cpp"
