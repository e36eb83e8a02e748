// The engine's pixel-test helpers, shared with the rendering tests.
#include "tests/engine/render/RenderTestSupport.cpp"
