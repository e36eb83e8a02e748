#pragma once

// The colour of a cell, 1 to 6; a cell of colour c shows "game/tmx/s%02i.png"
// of c. 0 stands for "no cell" in the saved game.
using ItemColor = int;

constexpr ItemColor kItemColorFirst = 1;
constexpr ItemColor kItemColorLast = 6;

inline bool isItemColor(int value) { return value >= kItemColorFirst && value <= kItemColorLast; }
