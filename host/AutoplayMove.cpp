/*
 * Tries each piece at each anchor tile. A candidate passes through fits, then place on a copy of
 * the board, then isolatedFreeTiles on the result, and chooseMove keeps the best so far. Nothing
 * is stored between calls, so equal input gives an equal move.
 */
#include "AutoplayMove.h"

namespace autoplay {

namespace {

bool inside(int x, int y) { return x >= 0 && y >= 0 && x < kBoardSide && y < kBoardSide; }

// Free tiles whose four neighbours are all taken or off the board: holes
// that only a single cell can fill.
int isolatedFreeTiles(const Board& board) {
    int count = 0;
    for (int y = 0; y < kBoardSide; ++y) {
        for (int x = 0; x < kBoardSide; ++x) {
            if (board[y][x]) continue;
            const int nx[] = {x - 1, x + 1, x, x};
            const int ny[] = {y, y, y - 1, y + 1};
            bool open = false;
            for (int i = 0; i < 4 && !open; ++i) open = inside(nx[i], ny[i]) && !board[ny[i]][nx[i]];
            count += open ? 0 : 1;
        }
    }
    return count;
}

} // namespace

bool fits(const Board& board, const Shape& shape, int anchorX, int anchorY) {
    for (const Cell& c : shape) {
        const int x = anchorX + c.x, y = anchorY + c.y;
        if (!inside(x, y) || board[y][x]) return false;
    }
    // The loop accepts a shape without cells at once, so this refuses it; otherwise it would count
    // as a placement.
    return !shape.empty();
}

// Writes without a range check, so fits must have returned true for the same arguments.
Board place(const Board& board, const Shape& shape, int anchorX, int anchorY, int& lines) {
    Board after = board;
    for (const Cell& c : shape) after[anchorY + c.y][anchorX + c.x] = true;
    std::array<bool, kBoardSide> fullRow{}, fullColumn{};
    lines = 0;
    // Full lines are all found before any tile is cleared, so a crossing row and column both
    // count: row 3 and column 5 give 2 lines and clear 19 tiles.
    for (int i = 0; i < kBoardSide; ++i) {
        fullRow[i] = fullColumn[i] = true;
        for (int j = 0; j < kBoardSide; ++j) {
            fullRow[i] = fullRow[i] && after[i][j];
            fullColumn[i] = fullColumn[i] && after[j][i];
        }
        lines += (fullRow[i] ? 1 : 0) + (fullColumn[i] ? 1 : 0);
    }
    for (int y = 0; y < kBoardSide; ++y) {
        for (int x = 0; x < kBoardSide; ++x) {
            if (fullRow[y] || fullColumn[x]) after[y][x] = false;
        }
    }
    return after;
}

Move chooseMove(const Board& board, const std::vector<Shape>& shapes) {
    Move best;
    int bestHoles = 0;
    for (int p = 0; p < static_cast<int>(shapes.size()); ++p) {
        for (int y = 0; y < kBoardSide; ++y) {
            for (int x = 0; x < kBoardSide; ++x) {
                if (!fits(board, shapes[p], x, y)) continue;
                int lines = 0;
                const int holes = isolatedFreeTiles(place(board, shapes[p], x, y, lines));
                // The first fitting placement is taken even with 0 lines. The strict comparisons
                // afterwards let the earlier candidate win a full tie.
                if (best.piece < 0 || lines > best.lines || (lines == best.lines && holes < bestHoles)) {
                    best = Move{p, x, y, lines};
                    bestHoles = holes;
                }
            }
        }
    }
    return best;
}

} // namespace autoplay
