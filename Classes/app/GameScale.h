#pragma once

// Factors from the design size to the visible screen, 1.0 until the
// application sets them at start. Screen layouts and dialogs are scaled by
// TO_SCALE_HEIGHT.
extern float TO_SCALE_WIDTH;
extern float TO_SCALE_HEIGHT;
