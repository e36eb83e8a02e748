#pragma once

// A scene-graph header that rightly uses the renderer below it.
#include "engine/renderer/Draw.h"
