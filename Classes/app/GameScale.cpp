// The screen factors live here until the application's start code that sets
// them owns their definition.
#include "GameScale.h"

float TO_SCALE_WIDTH = 1.0f;
float TO_SCALE_HEIGHT = 1.0f;
