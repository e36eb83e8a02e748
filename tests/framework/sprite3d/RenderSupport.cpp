// The engine's pixel-test helpers (shared EGL view, frame drawing, pixel checks).
#include "tests/engine/render/RenderTestSupport.cpp"
