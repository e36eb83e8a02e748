// The board map and grid read from the game's maps, tile <-> point
// conversions and the hint sprites.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>

#include "Classes/board/BlockSprite.h"
#include "BoardTestSupport.h"
#include "Classes/board/FastTmxLayer.h"
#include "Classes/board/HandleBase.h"
#include "Classes/config/ItemTemplate.h"
#include "Classes/board/TileCoordinates.h"
#include "Classes/board/TiledGrid.h"
#include "Classes/board/TiledMap.h"
#include "engine/nodes/TMXLayer.h"

using board_test::BoardTest;
using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kBoardMap = "game/tmx/game_day.tmx";

// A 10 x 10 map of 73-point tiles whose layer holds `csv` (100 numbers).
std::string writeMap(const std::string& name, const std::string& csv) {
    const std::string path = board_test::writableDir() + name;
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // when its path is returned. The tileset is 511 points wide, which is 7 tiles of 73 and gives
    // the ids 1 to 7.
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<map version=\"1.0\" orientation=\"orthogonal\" width=\"10\" height=\"10\" "
                           "tilewidth=\"73\" tileheight=\"73\">\n"
                           " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"73\" tileheight=\"73\">\n"
                           "  <image source=\"missing.png\" width=\"511\" height=\"73\"/>\n </tileset>\n"
                           " <layer name=\"layer\" width=\"10\" height=\"10\"><data encoding=\"csv\">"
                        << csv << "</data></layer>\n</map>\n";
    return path;
}

// Writes the 100 ids row by row, with 1 wherever the map names no other. The key is the index y *
// 10 + x, so {3, 0} starts the text with "1,1,1,0,1". No comma follows index 99, which would
// otherwise open a 101st value.
std::string allOnesExcept(const std::map<int, int>& idsByIndex) {
    std::string csv;
    for (int i = 0; i < 100; ++i) {
        const auto found = idsByIndex.find(i);
        csv += std::to_string(found == idsByIndex.end() ? 1 : found->second);
        csv += i < 99 ? "," : "";
    }
    return csv;
}

} // namespace

TEST_F(BoardTest, BoardMapHasHundredCellsFromZeroToNine) {
    TiledMap* map = TiledMap::create(kBoardMap);
    ASSERT_NE(map, nullptr);
    TiledGrid* grid = TiledGrid::create(map);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getCellMap().size(), 100u);
    EXPECT_EQ(grid->getMinX(), 0);
    EXPECT_EQ(grid->getMinY(), 0);
    EXPECT_EQ(grid->getMaxX(), 9);
    EXPECT_EQ(grid->getMaxY(), 9);
    // Ordered by column, then row.
    EXPECT_EQ(grid->getCellMap().begin()->first, Vec2(0, 0));
    EXPECT_EQ(std::next(grid->getCellMap().begin())->first, Vec2(0, 1));

    FastTmxLayer* layer = map->getFastTmxLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), map);
    // The ordinary layer remains in the map but is hidden, while the fast layer is a child of the
    // map as well.
    EXPECT_FALSE(map->getLayer("layer")->isVisible());
    EXPECT_EQ(layer->getLayerSize(), Size(10, 10));
    EXPECT_EQ(layer->getMapTileSize(), Size(73, 73));
    // 10 tiles of 73 points make 730 each way.
    EXPECT_EQ(layer->getContentSize(), Size(730, 730));
}

TEST_F(BoardTest, ShapeMapsHoldTheCellsOfTheirGroup) {
    // Groups 1 to 5 are shapes of that many cells; group 6 is the 3 x 3 square.
    const std::map<int, int> cellsOfGroup = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 9}};
    for (int number = 1; number <= 23; ++number) {
        char key[16];
        // The number is padded to three digits, so 7 becomes Shape007. Eight characters and the
        // closing zero fit well into the 16 bytes.
        std::snprintf(key, sizeof key, "Shape%03d", number);
        SCOPED_TRACE(key);
        // Stops the test here when the row is absent, before the row pointer is used below.
        ASSERT_TRUE(ItemTemplate::hasRow(key));
        const ItemTemplate* row = ItemTemplate::Tem(key);
        TiledMap* map = TiledMap::create("game/tmx/" + row->tmxFile);
        ASSERT_NE(map, nullptr);
        engine::TMXLayer* layer = map->getLayer("layer");
        int cells = 0;
        for (int y = 0; y < layer->getLayerSize().height; ++y) {
            for (int x = 0; x < layer->getLayerSize().width; ++x) {
                // Here an id other than 0 counts as a cell. The board grid is stricter and takes
                // id 1 alone, as OnlyTileIdOneIsABoardCell shows.
                cells += layer->getTileGIDAt(Vec2(x, y)) != 0 ? 1 : 0;
            }
        }
        // A group outside 1 to 6 makes at() throw, which fails the test instead of passing
        // unnoticed.
        EXPECT_EQ(cells, cellsOfGroup.at(row->libId));
    }
}

TEST_F(BoardTest, OnlyTileIdOneIsABoardCell) {
    // Index y * 10 + x: (3, 0) holds 0, (4, 5) holds 7, (9, 9) holds 2.
    TiledMap* map = TiledMap::create(writeMap("holes.tmx", allOnesExcept({{3, 0}, {54, 7}, {99, 2}})));
    ASSERT_NE(map, nullptr);
    TiledGrid* grid = TiledGrid::create(map);
    ASSERT_NE(grid, nullptr);
    // 100 tiles less the three with other ids.
    EXPECT_EQ(grid->getCellMap().size(), 97u);
    EXPECT_EQ(grid->getTiled(Vec2(3, 0)), nullptr);
    EXPECT_EQ(grid->getTiled(Vec2(4, 5)), nullptr);
    EXPECT_EQ(grid->getTiled(Vec2(9, 9)), nullptr);
    // The mirror image of the hole at (4, 5). Its index is 45, which holds 1, so a grid that mixed
    // up x and y would fail here.
    EXPECT_NE(grid->getTiled(Vec2(5, 4)), nullptr);
    // The corner (9, 9) is a hole, yet the limits stay at 9 because other cells remain in the last
    // column and the last row.
    EXPECT_EQ(grid->getMaxX(), 9);
    EXPECT_EQ(grid->getMaxY(), 9);

    // A second cell under a taken position is not added.
    Tiled* first = grid->getTiled(Vec2(0, 0));
    // The new cell has a taken key, so the first one has to stay in place and the count must not
    // grow.
    grid->insertIntoMap(Tiled::create(Vec2(0, 0), GridAttribute::create()));
    EXPECT_EQ(grid->getTiled(Vec2(0, 0)), first);
    EXPECT_EQ(grid->getCellMap().size(), 97u);
}

TEST_F(BoardTest, MapsWithoutTheLayerAreRefused) {
    EXPECT_EQ(TiledMap::create("game/tmx/no_such_map.tmx"), nullptr);
    const std::string path = board_test::writableDir() + "other_layer.tmx";
    // The only layer is called "ground", while the maps accepted by the other tests name theirs
    // "layer".
    std::ofstream(path) << "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"73\" "
                           "tileheight=\"73\"><layer name=\"ground\" width=\"1\" height=\"1\">"
                           "<data encoding=\"csv\">1</data></layer></map>";
    EXPECT_EQ(TiledMap::create(path), nullptr);
    // Null in gives null out, so the result of a failed TiledMap::create can be passed straight
    // on.
    EXPECT_EQ(TiledGrid::create(nullptr), nullptr);
}

TEST_F(BoardTest, GridEmptiesWhenLeavingTheScene) {
    TiledMap* map = TiledMap::create(kBoardMap);
    ASSERT_NE(map, nullptr);
    TiledGrid* grid = TiledGrid::create(map);
    scene->addChild(grid);
    ASSERT_EQ(grid->getCellMap().size(), 100u);
    // The count of 100 just before shows that it is the removal that drops the cells.
    grid->removeFromParentAndCleanup(true);
    EXPECT_TRUE(grid->getCellMap().empty());
}

TEST_F(BoardTest, TilesAndWorldPointsConvertBothWays) {
    TiledMap* map = TiledMap::create(kBoardMap);
    ASSERT_NE(map, nullptr);
    scene->addChild(map);
    const HandleBase handle;
    struct Case {
        Vec2 world;
        Vec2 tile;
    };
    // A 10-row map of 73-point tiles at the world origin, scale 1; the top is y = 730.
    // The upper edge of a row belongs to it, so the board's bottom edge y = 0 is row 10.
    const Case toTile[] = {
        {{10, 720}, {0, 0}},  {{10, 10}, {0, 9}}, {{-10, 10}, {-1, 9}},   {{10, 740}, {0, -1}},
        {{729, 729}, {9, 0}}, {{0, 0}, {0, 10}},  {{10, 657.9f}, {0, 1}}, {{10, 657}, {0, 1}},
        {{10, 658}, {0, 0}},  {{73, 10}, {1, 9}}, {{-73, 10}, {-2, 9}},   {{800, -5}, {10, 10}},
    };
    // The rows come out as if y were first cut to a whole number: 657.9 becomes 657, 730 - 657 =
    // 73 and 73 / 73 is row 1, while 658 leaves 72 and stays in row 0. Points off the board are
    // not clamped, as (800, -5) gives (10, 10), so a caller has to check the range itself.
    for (const Case& c : toTile) {
        SCOPED_TRACE(testing::Message() << "world (" << c.world.x << ", " << c.world.y << ")");
        EXPECT_EQ(handle.getTileCoordinateFromWorldPos(map, c.world), c.tile);
    }
    // The fields swap roles in this table: world holds the tile that goes in and tile the corner
    // expected back. The corner is the lower left one, so (3, 7) gives x = 3 * 73 = 219 and y =
    // 730 - 8 * 73 = 146.
    const Case toWorld[] = {
        {{0, 0}, {0, 657}}, {{0, 9}, {0, 0}}, {{9, 0}, {657, 657}}, {{9, 9}, {657, 0}}, {{3, 7}, {219, 146}},
    };
    for (const Case& c : toWorld) {
        SCOPED_TRACE(testing::Message() << "tile (" << c.tile.x << ", " << c.tile.y << ")");
        const Vec2 corner = handle.getWorldPosFromTileCoordinate(map, c.world);
        EXPECT_EQ(corner, c.tile);
        // The way back starts from the middle of the tile, because the corner itself lies on an
        // edge: (0, 0) is the corner of tile (0, 9) but reads as row 10.
        EXPECT_EQ(handle.getTileCoordinateFromWorldPos(map, corner + Vec2(36, 36)), c.world);
    }

    // Moved and scaled, the map converts through its transform.
    map->setPosition(100, 50);
    map->setScale(0.5f);
    EXPECT_EQ(handle.getWorldPosFromTileCoordinate(map, Vec2(0, 9)), Vec2(100, 50));
    // At half scale a tile is 36.5 points wide, so the point is (210.5, 51), one point inside the
    // tile. Taking off the position and the scale gives (221, 2) in the map: 221 / 73 is column 3
    // and 728 / 73 is row 9.
    EXPECT_EQ(handle.getTileCoordinateFromWorldPos(map, Vec2(100 + 36.5f * 3 + 1, 50 + 1)), Vec2(3, 9));
    // A null map gives (0, 0), which is also the true corner of tile (0, 9) on an unmoved map, so
    // the result alone does not reveal the failure.
    EXPECT_EQ(handle.getWorldPosFromTileCoordinate(nullptr, Vec2(1, 1)), Vec2(0, 0));
}

TEST(TileCoordinates, OtherOrientations) {
    const Size tile(64, 32);
    const Size map(4, 4);
    struct Case {
        int orientation;
        Vec2 tile;
        Vec2 point;
    };
    const Case transforms[] = {
        // hexagonal: x = c * h * 0.866, y = -c * h / 2 - r * h + (H - 1) * h
        {1, {2, 1}, {2 * 32 * 0.8660254f, -32 - 32 + 96}},
        // isometric: x = (c - r) * w / 2 + (W - 1) * w / 2, y = -(c + r) * h / 2 + (H - 1) * h
        {2, {2, 1}, {32 + 96, -48 + 96}},
        {2, {0, 0}, {96, 96}},
        // unknown: identity
        {7, {2, 1}, {2, 1}},
    };
    // With 64 x 32 tiles on a 4 x 4 map, isometric tile (2, 1) lands at x = 32 + 96 = 128 and y =
    // -48 + 96 = 48. The matrix works in floats, hence the small tolerance.
    for (const Case& c : transforms) {
        SCOPED_TRACE(c.orientation);
        const engine::Vec3 p = tile_coordinates::tileToNodeTransform(c.orientation, tile, map)
                                   .transformPoint(engine::Vec3(c.tile.x, c.tile.y, 0));
        EXPECT_NEAR(p.x, c.point.x, 1e-3);
        EXPECT_NEAR(p.y, c.point.y, 1e-3);
    }
    const Case tiles[] = {
        // isometric: row = int(mw/2 + mh - x/tw - y/th), column = int(x/tw - mw + mw/2 + mh - y/th)
        {2, {2, 3}, {100, 40}},
        // staggered: row = int(mh - 1 - int(2y) / int(th)), column = int(x/tw - (row & 1) * 0.5)
        {3, {1, 2}, {100, 20}},
        {3, {1, 1}, {100, 40}},
        // hexagonal and unknown orientations give (0, 0)
        {1, {0, 0}, {100, 40}},
        {9, {0, 0}, {100, 40}},
    };
    // The point is the input here and the tile the expected result. For isometric (100, 40), x/tw
    // is 1.5625 and y/th is 1.25, so the row is int(2 + 4 - 2.8125) = 3 and the column int(2 +
    // 0.3125) = 2. For staggered (100, 40), int(80) / 32 is 2, so the row is 1, and the odd row
    // shifts the column to int(1.0625) = 1.
    for (const Case& c : tiles) {
        SCOPED_TRACE(c.orientation);
        EXPECT_EQ(tile_coordinates::tileAtNodePoint(c.orientation, c.point, tile, map), c.tile);
    }
}

TEST(HandleBaseClamp, ClampsBothValuesAndReturnsTheFirst) {
    const HandleBase handle;
    struct Case {
        int a, b, maxA, maxB, wantA, wantB;
    };
    // The last case has different limits, 9 and 3, so limits applied to the wrong value would
    // show: 10 has to become 9, not 3.
    const Case cases[] = {{-3, 12, 9, 9, 0, 9}, {5, 4, 9, 9, 5, 4}, {10, -1, 9, 3, 9, 0}};
    for (const Case& c : cases) {
        // Copies are passed because the call changes its first two arguments in place. The first
        // result is checked both as the return value and through its variable.
        int a = c.a;
        int b = c.b;
        EXPECT_EQ(handle.limitValueFromMinToMax(a, b, c.maxA, c.maxB), c.wantA);
        EXPECT_EQ(a, c.wantA);
        EXPECT_EQ(b, c.wantB);
    }
}

TEST_F(BoardTest, HintSpriteIsMadeOncePerTile) {
    TiledMap* map = TiledMap::create(kBoardMap);
    ASSERT_NE(map, nullptr);
    FastTmxLayer* layer = map->getFastTmxLayer();
    BlockSprite* hint = layer->getTileAt(Vec2(2, 3));
    ASSERT_NE(hint, nullptr);
    // The sprite is kept and handed out again, so a change made by one caller is seen by the next.
    EXPECT_EQ(layer->getTileAt(Vec2(2, 3)), hint);
    EXPECT_NE(layer->getTileAt(Vec2(3, 2)), hint);
    EXPECT_EQ(hint->getParent(), layer);
    // The order is y * 10 + x, here 3 * 10 + 2. Tile (3, 2) gives 23, so the two do not collide.
    EXPECT_EQ(hint->getLocalZOrder(), 32);
    EXPECT_EQ(hint->getOpacity(), 150);
    EXPECT_EQ(hint->getAnchorPoint(), Vec2(0, 0));
    // With the anchor at the lower left, x = 2 * 73 = 146 and y = 730 - 4 * 73 = 438.
    EXPECT_EQ(hint->getPosition(), Vec2(146, 438));
    EXPECT_EQ(hint->getDefaultFileName(), "game/tmx/s00.png");
    // (10, 0) would share the key of (0, 1).
    EXPECT_EQ(layer->getTileAt(Vec2(10, 0)), nullptr);
    // Without a range check, -1 + 2 * 10 = 19 would be taken for tile (9, 1).
    EXPECT_EQ(layer->getTileAt(Vec2(-1, 2)), nullptr);
}
