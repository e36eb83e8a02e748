// The generated board, shape and tutorial maps, read with the engine's TMX
// parser: what the board, piece and tutorial code relies on.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AssetFiles.h"
#include "Classes/config/ItemTemplate.h"
#include "engine/nodes/TMXMapInfo.h"

namespace {

using engine::TMXLayerInfo;
using engine::TMXMapInfo;

constexpr int kBoardSide = 10;
constexpr float kTile = 73.0f;

// The layer pointer refers to an element of info.layers in the same object. It is valid only while
// those layers live, and a copy of the struct would still point into the original.
struct LoadedMap {
    bool ok = false;
    TMXMapInfo info;
    const TMXLayerInfo* layer = nullptr; // the layer "layer"
};

// Problems are recorded as non-fatal failures and the map is returned all the same, so callers
// must check ok or layer before they read tiles.
LoadedMap loadMap(const std::string& relative) {
    LoadedMap map;
    std::string error;
    // The parser gets the file's text, not its path, so the folder is passed separately.
    // "game/tmx/game_day.tmx" gives "game/tmx/"; a name without a slash gives the resource folder
    // itself, because npos + 1 is 0.
    std::string folder = resourcePath(relative.substr(0, relative.find_last_of('/') + 1));
    map.ok = TMXMapInfo::parse(readResource(relative), folder, map.info, error);
    EXPECT_TRUE(map.ok) << relative << ": " << error;
    for (const auto& layer : map.info.layers) {
        // If several layers carry the name, the last one is used.
        if (layer.name == "layer") map.layer = &layer;
    }
    EXPECT_NE(map.layer, nullptr) << relative << " has no layer \"layer\"";
    return map;
}

// Tiles are stored row by row, so in a layer 10 wide the tile (3, 2) is tiles[23]. The mask strips
// the flip flags that TMX keeps in the top bits of an id, and 0 means no tile. Coordinates are not
// checked against the layer.
uint32_t gidAt(const TMXLayerInfo& layer, int x, int y) {
    return layer.tiles[size_t(x + int(layer.layerSize.width) * y)] & engine::TMXFlippedMask;
}

// The common frame of every map: orthogonal, 73-point tiles, the layer filling
// the map, and a 73-point tileset whose picture exists.
void expectMapFrame(const LoadedMap& map, const std::string& name, int width, int height) {
    // A failed ASSERT leaves this helper but not the test that called it, so callers check the
    // layer again before they use it.
    ASSERT_TRUE(map.ok && map.layer) << name;
    EXPECT_EQ(map.info.orientation, engine::TMXOrientationOrtho) << name;
    EXPECT_EQ(map.info.tileSize.width, kTile) << name;
    EXPECT_EQ(map.info.tileSize.height, kTile) << name;
    EXPECT_EQ(map.info.mapSize.width, float(width)) << name;
    EXPECT_EQ(map.info.mapSize.height, float(height)) << name;
    EXPECT_EQ(map.layer->layerSize.width, float(width)) << name;
    EXPECT_EQ(map.layer->layerSize.height, float(height)) << name;
    ASSERT_EQ(map.info.tilesets.size(), 1u) << name;
    const auto& tileset = map.info.tilesets[0];
    EXPECT_EQ(tileset.tileSize.width, kTile) << name;
    EXPECT_EQ(tileset.tileSize.height, kTile) << name;
    EXPECT_TRUE(std::ifstream(tileset.sourceImage).good()) << name << ": missing " << tileset.sourceImage;
}

// Cells of a shape map as offsets from its tile (2, 2), the way a piece reads them.
std::vector<std::pair<int, int>> shapeOffsets(const TMXLayerInfo& layer) {
    // In a 5 x 5 map the offsets run from (-2, -2) to (2, 2). The scan order is fixed, so two maps
    // with the same cells give equal vectors; the search for repeated shapes depends on that.
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < int(layer.layerSize.height); ++y) {
        for (int x = 0; x < int(layer.layerSize.width); ++x) {
            if (gidAt(layer, x, y) != 0) cells.emplace_back(x - 2, y - 2);
        }
    }
    return cells;
}

// Flood fill from the first cell through the four side neighbours. Cells that touch only at a
// corner are not connected: {(0, 0), (1, 1)} reaches one of two and gives false. An empty shape
// gives false too.
bool isConnected(const std::vector<std::pair<int, int>>& cells) {
    if (cells.empty()) return false;
    std::set<std::pair<int, int>> all(cells.begin(), cells.end()), reached{cells[0]};
    std::vector<std::pair<int, int>> open{cells[0]};
    while (!open.empty()) {
        auto [x, y] = open.back();
        open.pop_back();
        for (auto next :
             {std::make_pair(x + 1, y), std::make_pair(x - 1, y), std::make_pair(x, y + 1), std::make_pair(x, y - 1)}) {
            // The insert succeeds only the first time a cell is reached, so no cell is opened
            // twice and the loop ends.
            if (all.count(next) && reached.insert(next).second) open.push_back(next);
        }
    }
    return reached.size() == all.size();
}

// An unknown key gives an empty path.
std::string shapeMapOf(const std::string& shapeKey) {
    const ItemTemplate* row = ItemTemplate::Tem(shapeKey);
    return row ? "game/tmx/" + row->tmxFile : "";
}

} // namespace

TEST(BoardMapAsset, IsTenByTenBoardCellsOf73Points) {
    LoadedMap map = loadMap("game/tmx/game_day.tmx");
    expectMapFrame(map, "game_day.tmx", kBoardSide, kBoardSide);
    ASSERT_TRUE(map.layer);
    int cells = 0;
    for (int y = 0; y < kBoardSide; ++y) {
        for (int x = 0; x < kBoardSide; ++x) cells += gidAt(*map.layer, x, y) == 1 ? 1 : 0;
    }
    EXPECT_EQ(cells, 100);
}

TEST(ShapeMapAssets, EachRowHasItsGroupsCellCountInOneDistinctConnectedShape) {
    // Cells per shape group: groups 1 to 5 hold shapes of that many cells,
    // group 6 the 3 x 3 square.
    const std::map<int, size_t> cellsOfGroup = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 9}};
    std::set<std::vector<std::pair<int, int>>> seen;
    for (int number = 1; number <= 23; ++number) {
        char key[16];
        std::snprintf(key, sizeof key, "Shape%03d", number);
        const ItemTemplate* row = ItemTemplate::Tem(key);
        ASSERT_NE(row, nullptr) << key;
        // Checked first because at() below throws for a group that is not in the map.
        ASSERT_EQ(cellsOfGroup.count(row->libId), 1u) << key << " group " << row->libId;
        LoadedMap map = loadMap("game/tmx/" + row->tmxFile);
        expectMapFrame(map, row->tmxFile, 5, 5);
        if (!map.layer) continue;
        auto cells = shapeOffsets(*map.layer);
        EXPECT_EQ(cells.size(), cellsOfGroup.at(row->libId)) << key;
        EXPECT_TRUE(isConnected(cells)) << key;
        EXPECT_TRUE(seen.insert(cells).second) << key << " repeats an earlier shape";
    }
}

// Each tutorial board must leave room for its step's piece dropped with the
// piece's centre tile on the step's target, and that drop must complete a line
// through the piece (a blocked tile, id 7, never completes one).
TEST(TutorialMapAssets, StepPieceFitsAtTargetAndCompletesLines) {
    struct Step {
        const char* board;
        const char* shapeKey;
        int targetX, targetY;
        int linesCompleted;
    };
    const Step steps[] = {
        {"game/tmx/game_novice_1.tmx", "Shape018", 5, 5, 1},
        {"game/tmx/game_novice_2.tmx", "Shape017", 5, 5, 1},
        {"game/tmx/game_novice_3.tmx", "Shape023", 5, 4, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.board);
        LoadedMap board = loadMap(step.board);
        expectMapFrame(board, step.board, kBoardSide, kBoardSide);
        LoadedMap shape = loadMap(shapeMapOf(step.shapeKey));
        ASSERT_TRUE(board.layer && shape.layer);

        // A working copy of the board, indexed row first, into which the piece is dropped.
        int grid[kBoardSide][kBoardSide];
        for (int y = 0; y < kBoardSide; ++y) {
            for (int x = 0; x < kBoardSide; ++x) {
                grid[y][x] = int(gidAt(*board.layer, x, y));
                EXPECT_LE(grid[y][x], 7) << "tile (" << x << ", " << y << ")";
            }
        }
        // One pass over i tests row i and column i together. Ids 1 to 6 fill a cell, while an
        // empty cell (0) or a blocked one (7) breaks its line. A full row and a full column that
        // cross count as two.
        auto fullLines = [&grid] {
            int full = 0;
            for (int i = 0; i < kBoardSide; ++i) {
                bool row = true, column = true;
                for (int j = 0; j < kBoardSide; ++j) {
                    row = row && grid[i][j] >= 1 && grid[i][j] <= 6;
                    column = column && grid[j][i] >= 1 && grid[j][i] <= 6;
                }
                full += int(row) + int(column);
            }
            return full;
        };
        // No line may be full before the drop, so those counted afterwards are due to the piece.
        EXPECT_EQ(fullLines(), 0);
        for (auto [dx, dy] : shapeOffsets(*shape.layer)) {
            int x = step.targetX + dx, y = step.targetY + dy;
            // Stops the test before the grid is indexed out of range. With the target (5, 5), the
            // offset (-1, 0) lands on (4, 5).
            ASSERT_TRUE(x >= 0 && x < kBoardSide && y >= 0 && y < kBoardSide);
            EXPECT_EQ(grid[y][x], 0) << "target tile (" << x << ", " << y << ") is taken";
            // Any id from 1 to 6 would do, as the line count does not compare colours.
            grid[y][x] = 1;
        }
        EXPECT_EQ(fullLines(), step.linesCompleted);
    }
}
