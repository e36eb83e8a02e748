#pragma once

// A renderer header that wrongly reaches up into the scene graph.
#include "engine/scene/Node.h"
