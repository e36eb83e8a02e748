#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// The board's rows (or its columns) as lines of tiles: `count` lines of
// `length` tiles each; tile(line, k) is the k-th tile along that line.
struct BoardLines {
    BoardLines(const engine::Size& boardSize, bool rows)
        : count(static_cast<int>(rows ? boardSize.height : boardSize.width)),
          length(static_cast<int>(rows ? boardSize.width : boardSize.height)),
          rows(rows) {}

    engine::Vec2 tile(int line, int k) const {
        return rows ? engine::Vec2(static_cast<float>(k), static_cast<float>(line))
                    : engine::Vec2(static_cast<float>(line), static_cast<float>(k));
    }

    int count;
    int length;
    bool rows;
};
