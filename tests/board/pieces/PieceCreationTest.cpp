// Creating pieces: level rows, weighted draws, shapes and their cells.
#include <cmath>
#include <cstdio>
#include <map>

#include "Classes/board/BlockSprite.h"
#include "Classes/services/GameEnums.h"
#include "Classes/config/ItemTemplate.h"
#include "Classes/config/LevelHighTemplate.h"
#include "Classes/config/LevelTemplate.h"
#include "Classes/board/MapManager.h"
#include "Classes/stats/PUtils.h"
#include "PiecesFixture.h"
#include "engine/nodes/TMXLayer.h"
#include "engine/nodes/TMXTiledMap.h"

using engine::Vec2;

namespace {

// Pads to three digits, so 7 gives "Shape007". The 16-byte buffer has room for the five letters,
// the digits and the terminator.
std::string shapeKey(int number) {
    char key[16];
    std::snprintf(key, sizeof key, "Shape%03d", number);
    return key;
}

// The marked tiles of a shape map, row by row: (column, row).
std::vector<Vec2> markedTiles(const std::string& key, engine::Size* size) {
    std::vector<Vec2> tiles;
    auto* map = engine::TMXTiledMap::create("game/tmx/" + ItemTemplate::Tem(key)->tmxFile);
    engine::TMXLayer* layer = map ? map->getLayer("layer") : nullptr;
    // Without a layer the result is empty and *size stays unwritten, so a caller should look at
    // the tiles before trusting the size.
    if (!layer) {
        return tiles;
    }
    *size = layer->getLayerSize();
    // Rows form the outer loop because the shape test compares this list with getCells() index by
    // index. Swapping the loops would pair cells with the wrong tiles.
    for (int row = 0; row < size->height; ++row) {
        for (int column = 0; column < size->width; ++column) {
            // In a TMX layer a GID of 0 stands for an empty tile, so anything else counts as
            // marked.
            if (layer->getTileGIDAt(Vec2(column, row)) != 0) {
                tiles.emplace_back(column, row);
            }
        }
    }
    return tiles;
}

// A seed whose first lrand48() leaves `r` modulo `total`.
long seedDrawing(int r, int total) {
    // The search has no upper bound, so r must lie in 0 to total - 1 or the loop does not end. It
    // also leaves the generator one draw past the seed it found, which is why callers pass the
    // result to srand48() again before drawing.
    for (long seed = 1;; ++seed) {
        srand48(seed);
        if (lrand48() % total == r) {
            return seed;
        }
    }
}

// Splits a comma-separated row into numbers: "500,2000" is cut at index 3 into 500, then start
// moves to 4 and the rest gives 2000. An empty string gives an empty vector, while a trailing
// comma adds a 0, since atoi() of an empty piece is 0.
std::vector<int> ints(const std::string& text) {
    std::vector<int> values;
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const size_t comma = text.find(',', start);
        // For the last number comma is npos, so the count is huge and substr() stops at the end of
        // the text.
        values.push_back(std::atoi(text.substr(start, comma - start).c_str()));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return values;
}

// Expected share of each value of a row: cumulative weights to probabilities.
std::map<int, double> shares(const std::string& values, const std::string& weights) {
    const std::vector<int> v = ints(values);
    const std::vector<int> w = ints(weights);
    std::map<int, double> result;
    for (size_t i = 0; i < v.size(); ++i) {
        // Each weight minus its predecessor is the width of that value's bucket:
        // 500,2000,3500,5000 gives 500, 1500, 1500 and 1500 out of 5000, or 0.1, 0.3, 0.3 and 0.3.
        // Adding rather than assigning merges a value listed twice. The weights must be at least
        // as many as the values and end in a non-zero total.
        result[v[i]] += double(w[i] - (i ? w[i - 1] : 0)) / w.back();
    }
    return result;
}

} // namespace

TEST_F(PiecesTest, PieceNumbersWithoutALevelRowFallBackToLevelsOneToThree) {
    // The expected level is (number - 1) % 3 + 1, so 4 wraps to 1 and 5 to 2. Running to 8 shows
    // that the cycle repeats instead of sticking at one level.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}, {6, 3}, {7, 1}, {8, 2}};
    for (const GameABTeam team : {kGameABTeamA, kGameABTeamB}) {
        PUtils::setGameABTeam(team);
        for (const auto& [number, level] : cases) {
            BlockLayer* piece = BlockLayer::create(number);
            ASSERT_TRUE(piece) << number;
            char key[16];
            std::snprintf(key, sizeof key, "Level%03d", level);
            EXPECT_EQ(piece->getBlockLevel(), level) << number;
            EXPECT_EQ(piece->getLevelKey(), key) << number;
            // The shape is drawn from the group, so the group stored in the shape's own template
            // row has to agree with the one the piece reports.
            EXPECT_EQ(ItemTemplate::Tem(piece->getShapeKey())->libId, piece->getLibId()) << number;
            EXPECT_TRUE(isItemColor(piece->getShapeColor()));
            for (BlockSprite* cell : piece->getCells()) {
                EXPECT_EQ(cell->getBlockColor(), piece->getShapeColor());
            }
        }
    }
}

TEST_F(PiecesTest, EveryShapeGivesOneCellPerMarkedTileAtItsOffsetFromTheMapCentre) {
    const float mapScale = MapManager::getInstance()->getMapScale();
    for (int number = 1; number <= 23; ++number) {
        const std::string key = shapeKey(number);
        BlockLayer* piece = BlockLayer::create(key.c_str(), 1, "Level001", 1, 2, 3);
        ASSERT_TRUE(piece) << key;
        engine::Size size;
        const std::vector<Vec2> tiles = markedTiles(key, &size);
        // Has to be an ASSERT: the loop below reads getCells().at(i) for each expected tile and
        // would run out of range with fewer cells.
        ASSERT_EQ(piece->getCells().size(), tiles.size()) << key;
        EXPECT_EQ(piece->getChildrenCount(), tiles.size()) << key << ": the shape map is gone";
        for (size_t i = 0; i < tiles.size(); ++i) {
            BlockSprite* cell = piece->getCells().at(i);
            // Subtracting (2, 2), the middle of a 5 x 5 map, makes the centre tile offset (0, 0),
            // the cell that the drag tests aim at a board tile.
            EXPECT_EQ(cell->getTileCoordinate(), tiles[i] - Vec2(2, 2)) << key;
            // Map rows count downwards but node y grows upwards, hence the flip. Tile (1, 2) of a
            // map 5 high lands at x = 73 + 36 = 109 and y = (5 - 1 - 2) * 73 + 36 = 182.
            EXPECT_EQ(cell->getPosition(), Vec2(tiles[i].x * 73 + 36, (size.height - 1 - tiles[i].y) * 73 + 36));
            EXPECT_EQ(cell->getSpriteFileName(), BlockSprite::textureFileOfColor(3));
        }
        EXPECT_EQ(piece->getShapeSize(), size);
        EXPECT_EQ(piece->getContentSize(), engine::Size(size.width * 73, size.height * 73));
        EXPECT_EQ(piece->getAnchorPoint(), Vec2(0.5f, 0.0f));
        // A new piece has half the board's scale; picking it up brings it to full scale.
        EXPECT_FLOAT_EQ(piece->getScale(), mapScale / 2);
        EXPECT_EQ(piece->getCustomizeTouchRect().size, piece->getContentSize());
    }
}

TEST_F(PiecesTest, APieceRebuiltFromSavedFieldsKeepsThemAndDrawsNoRandomNumber) {
    // Notes the first number of the sequence, then rewinds. If create() drew even once, the next
    // lrand48() would return the second number instead of the first.
    srand48(kSeed);
    const long firstDraw = lrand48();
    srand48(kSeed);
    BlockLayer* piece = BlockLayer::create("Shape003", 2, "Level002", 2, 3, 5);
    ASSERT_TRUE(piece);
    EXPECT_EQ(lrand48(), firstDraw);
    EXPECT_EQ(piece->getShapeKey(), "Shape003");
    EXPECT_EQ(piece->getBlockLevel(), 2);
    EXPECT_EQ(piece->getLevelKey(), "Level002");
    EXPECT_EQ(piece->getLibId(), 2);
    EXPECT_EQ(piece->getLayerIndex(), 3);
    EXPECT_EQ(piece->getShapeColor(), 5);
    // The horizontal pair: tiles (1, 2) and (2, 2) of its 5 x 5 map.
    ASSERT_EQ(piece->getCells().size(), 2u);
    EXPECT_EQ(piece->getCells().at(0)->getTileCoordinate(), Vec2(-1, 0));
    EXPECT_EQ(piece->getCells().at(0)->getPosition(), Vec2(109, 182));
    EXPECT_EQ(piece->getCells().at(1)->getTileCoordinate(), Vec2(0, 0));
    EXPECT_EQ(piece->getCells().at(1)->getPosition(), Vec2(182, 182));
    EXPECT_EQ(piece->getContentSize(), engine::Size(365, 365));
    // An unknown shape key yields nullptr rather than an empty piece, so code restoring pieces has
    // to test the result.
    EXPECT_EQ(BlockLayer::create("Shape999", 1, "Level001", 1, 1, 1), nullptr);
}

TEST_F(PiecesTest, TheWeightedDrawsTakeTheFirstWeightAboveTheRandomNumber) {
    struct DrawCase {
        int r;
        int expected;
    };
    // Level001 of team A: groups 1,2,3,4 with weights 500,2000,3500,5000.
    BlockLayer* piece = BlockLayer::create("Shape001", 1, "Level001", 1, 1, 1);
    // The cases sit on both sides of the bucket borders. 499 is below the first weight and gives
    // group 1, whereas 500 is not below 500 and moves on to group 2. 4999 is the largest remainder
    // and must still find the last group.
    for (const DrawCase& c : {DrawCase{0, 1}, {499, 1}, {500, 2}, {1999, 2}, {2000, 3}, {4999, 4}}) {
        // The modulus must equal the row's last weight, because the draw is reduced by that total;
        // a seed found for another total would land in an unrelated bucket.
        srand48(seedDrawing(c.r, 5000));
        EXPECT_EQ(piece->getLibIdFromTemplate(), c.expected) << c.r;
    }
    // Colours 1 to 6 with weights 1000 to 6000.
    for (const DrawCase& c : {DrawCase{999, 1}, {1000, 2}, {5999, 6}}) {
        srand48(seedDrawing(c.r, 6000));
        EXPECT_EQ(piece->getColorFromLevel(), c.expected) << c.r;
    }
    // Without a level row: group 1 and colour 6.
    piece->setLevelKey("Level042");
    EXPECT_EQ(piece->getLibIdFromTemplate(), 1);
    EXPECT_EQ(piece->getColorFromLevel(), 6);
}

TEST_F(PiecesTest, AGroupOfOneShapeAlwaysGivesItWithoutDrawing) {
    BlockLayer* piece = BlockLayer::create("Shape001", 1, "Level001", 1, 1, 1);
    srand48(kSeed);
    const long firstDraw = lrand48();
    srand48(kSeed);
    // Groups 1 and 6 hold a single shape each, so there is nothing to shuffle and the generator
    // must stay where it was, as the last line checks.
    EXPECT_EQ(piece->getShaperKeyFromLibId(1), "Shape001");
    EXPECT_EQ(piece->getShaperKeyFromLibId(6), "Shape023");
    EXPECT_EQ(piece->getShaperKeyFromLibId(7), "Shape001"); // no such group
    EXPECT_EQ(lrand48(), firstDraw);
}

TEST_F(PiecesTest, ANewPieceDrawsGroupThenShuffleThenColour) {
    // Level001 of team A: group draw, count - 1 shuffle draws, colour draw.
    for (int seed = 1; seed <= 20; ++seed) {
        // Looks ahead at the number that create() will use for the group, then rewinds so that the
        // piece receives the same sequence.
        srand48(seed);
        const long groupDraw = lrand48();
        srand48(seed);
        BlockLayer* piece = BlockLayer::create(1);
        ASSERT_TRUE(piece);
        // The number following creation marks how far create() advanced the generator; it is
        // compared below with a replay of the expected draws.
        const long after = lrand48();
        // The shuffle takes one draw fewer than the group has shapes, so the group size is needed
        // to know where the colour draw falls.
        int shapesInGroup = 0;
        for (int number = 1; number <= 23; ++number) {
            shapesInGroup += ItemTemplate::Tem(shapeKey(number))->libId == piece->getLibId() ? 1 : 0;
        }
        const int r = static_cast<int>(groupDraw % 5000);
        EXPECT_EQ(piece->getLibId(), r < 500 ? 1 : r < 2000 ? 2 : r < 3500 ? 3 : 4);
        srand48(seed);
        long colourDraw = 0;
        // Replays one group draw, the shuffle and one colour draw, keeping the last. A group of
        // four shapes would take 1 + 3 + 1 = 5 draws.
        for (int i = 0; i < 1 + (shapesInGroup - 1) + 1; ++i) {
            colourDraw = lrand48();
        }
        // A match means that create() used exactly the replayed number of draws. An added or
        // dropped draw in production code shows up here first.
        EXPECT_EQ(lrand48(), after) << "seed " << seed;
        // Colour buckets are 1000 wide, so a remainder of 2500 gives 2500 / 1000 + 1 = 3.
        EXPECT_EQ(piece->getShapeColor(), static_cast<int>(colourDraw % 6000) / 1000 + 1);
    }
}

struct LevelRowCase {
    const char* name;
    GameABTeam team;
    int level;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const LevelRowCase& c, std::ostream* os) { *os << c.name; }

class DealStatisticsTest : public PiecesTest, public ::testing::WithParamInterface<LevelRowCase> {};

TEST_P(DealStatisticsTest, GroupsShapesAndColoursComeInProportionToTheirWeights) {
    const LevelRowCase& c = GetParam();
    PUtils::setGameABTeam(c.team);
    char key[16];
    std::snprintf(key, sizeof key, "Level%03d", c.level);
    // The cast gives both branches of the conditional the common type LevelColumns, so the rest of
    // the test reads either team's row in the same way.
    const LevelColumns* row = c.team == kGameABTeamA ? static_cast<const LevelColumns*>(LevelTemplate::Tem(key))
                                                     : LevelHighTemplate::Tem(key);
    ASSERT_TRUE(row);
    const std::map<int, double> groupShares = shares(row->libIds, row->libWeights);
    const std::map<int, double> colourShares = shares(row->colors, row->colorWeights);
    std::map<int, int> shapesInGroup;
    for (int number = 1; number <= 23; ++number) {
        ++shapesInGroup[ItemTemplate::Tem(shapeKey(number))->libId];
    }

    constexpr int kDeals = 3000;
    std::map<int, int> groups, colours;
    std::map<std::string, int> shapes;
    // The seed is fixed per level, so a run is repeatable and a failure can be reproduced.
    srand48(kSeed + c.level);
    for (int i = 0; i < kDeals; ++i) {
        BlockLayer* piece = BlockLayer::create(c.level);
        ASSERT_TRUE(piece);
        ++groups[piece->getLibId()];
        ++colours[piece->getShapeColor()];
        ++shapes[piece->getShapeKey()];
    }
    // Six standard deviations: wide enough never to fail on a fixed seed by
    // chance, narrow enough to catch a wrong weight or an off-by-one bucket.
    auto expectShare = [](int count, double share, const std::string& what) {
        const double mean = kDeals * share;
        // Spread of a binomial count. A share of 0.1 expects 300 of 3000 deals with a sigma of
        // about 16.4, so counts within about 99.6 of 300 pass. The extra 1 keeps a small tolerance
        // when the share is 0 or 1 and sigma is 0.
        const double sigma = std::sqrt(kDeals * share * (1 - share));
        EXPECT_NEAR(count, mean, 6 * sigma + 1) << what;
    };
    for (const auto& [group, share] : groupShares) {
        expectShare(groups[group], share, "group " + std::to_string(group));
    }
    for (const auto& [colour, share] : colourShares) {
        expectShare(colours[colour], share, "colour " + std::to_string(colour));
    }
    for (int number = 1; number <= 23; ++number) {
        const std::string shape = shapeKey(number);
        const int group = ItemTemplate::Tem(shape)->libId;
        // Shapes within a group are equally likely: a group share of 0.3 over three shapes expects
        // 0.1 each. A group missing from the row expects none of its shapes.
        const double share = groupShares.count(group) ? groupShares.at(group) / shapesInGroup[group] : 0.0;
        expectShare(shapes[shape], share, shape);
    }
    // The loops above index with [], which inserts missing keys with a count of 0. Equal sizes
    // therefore prove that no group outside the row was dealt; the next line does the same for
    // colours.
    EXPECT_EQ(groups.size(), groupShares.size());
    EXPECT_EQ(colours.size(), colourShares.size());
}

// The last argument turns each name into part of the test's name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    LevelRows, DealStatisticsTest,
    ::testing::Values(LevelRowCase{"TeamALevel1", kGameABTeamA, 1}, LevelRowCase{"TeamALevel2", kGameABTeamA, 2},
                      LevelRowCase{"TeamALevel3", kGameABTeamA, 3}, LevelRowCase{"TeamBLevel1", kGameABTeamB, 1},
                      LevelRowCase{"TeamBLevel2", kGameABTeamB, 2}, LevelRowCase{"TeamBLevel3", kGameABTeamB, 3}),
    [](const ::testing::TestParamInfo<LevelRowCase>& info) { return std::string(info.param.name); });

TEST_F(PiecesTest, APieceThatFitsNowhereTurnsGreyAndBackWhenRoomAppears) {
    BlockLayer* piece = dealShape("Shape004", 2, 1);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            // Leaves row 4 free across the whole board, so the piece is refused for its shape and
            // not for lack of empty tiles.
            MapManager::getInstance()->setTileIsOccupancyed(tile(x, y), y != 4, nullptr);
        }
    }
    piece->autoBlockGrayType();
    EXPECT_EQ(piece->getBlockType(), BLOCK_TYPE_GRAY);
    EXPECT_EQ(piece->getOpacity(), 70);
    // Read on a cell, this shows that the piece's opacity reaches its children, which carry the
    // visible sprites.
    EXPECT_EQ(piece->getCells().at(0)->getDisplayedOpacity(), 70);
    // Frees (7, 3) and (7, 5) around the already free (7, 4), giving a vertical gap of three
    // tiles. The second call must undo both the type and the opacity.
    for (int y = 3; y <= 5; ++y) {
        MapManager::getInstance()->setTileIsOccupancyed(tile(7, y), false, nullptr);
    }
    piece->autoBlockGrayType();
    EXPECT_EQ(piece->getBlockType(), BLOCK_TYPE_NORMAL);
    EXPECT_EQ(piece->getOpacity(), 255);
    EXPECT_EQ(piece->getCells().at(0)->getDisplayedOpacity(), 255);
}
