#pragma once

// An engine header that wrongly reaches up into the board.
#include "Classes/board/High.h"
