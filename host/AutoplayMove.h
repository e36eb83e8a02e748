#pragma once

#include <array>
#include <vector>

// The autoplayer's rule, on a plain model of the board: of every piece and
// every anchor tile where all its cells land on free tiles, the placement
// that clears the most rows and columns; on a tie the one that leaves the
// fewest free tiles without a free neighbour, then the earlier piece, then
// the earlier anchor (row by row from the top, left to right).
namespace autoplay {

constexpr int kBoardSide = 10;
// occupied[y][x], y = 0 the top row, as the board's tile coordinates.
using Board = std::array<std::array<bool, kBoardSide>, kBoardSide>;

struct Cell {
    int x = 0;
    int y = 0;
};
using Shape = std::vector<Cell>; // cell offsets from the anchor tile

struct Move {
    int piece = -1; // index into the shapes; -1: nothing fits
    int anchorX = 0;
    int anchorY = 0;
    int lines = 0; // rows plus columns the placement clears
};

bool fits(const Board& board, const Shape& shape, int anchorX, int anchorY);
// The board after placing and clearing; lines gets the rows and columns cleared.
Board place(const Board& board, const Shape& shape, int anchorX, int anchorY, int& lines);
Move chooseMove(const Board& board, const std::vector<Shape>& shapes);

} // namespace autoplay
