#pragma once

// The state of a tray piece: whether it can still be placed somewhere.
enum BlockType : int {
    // The piece fits somewhere on the board (shown opaque).
    BLOCK_TYPE_NORMAL = 0,
    // The piece fits nowhere (shown at opacity 70).
    BLOCK_TYPE_GRAY = 1,
};
