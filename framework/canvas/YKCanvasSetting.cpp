/*
 * Defines the canvas-wide drawing mode flag, which starts as queued.
 */
#include "YKCanvas.h"

bool YKCanvas::s_useRenderQueueMode = true;
