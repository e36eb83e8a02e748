// The fit test against a brute-force reference over random boards and all shapes.
#include <cstdio>

#include "Classes/board/BlockSprite.h"
#include "Classes/config/ItemTemplate.h"
#include "Classes/board/MapManager.h"
#include "PiecesFixture.h"
#include "engine/nodes/TMXLayer.h"
#include "engine/nodes/TMXTiledMap.h"

using engine::Vec2;

namespace {

constexpr int kSide = 10;

struct Board {
    bool occupied[kSide][kSide] = {}; // [x][y]
};

// The cell offsets of a shape, read from its map (marked tiles minus the centre (2, 2)).
std::vector<Vec2> shapeOffsets(const std::string& key) {
    // Reads the shape's map directly instead of asking BlockLayer, so the reference does not
    // depend on the code under test. If the map or its layer is missing the list stays empty, and
    // the size check against the piece's cells reports it.
    std::vector<Vec2> offsets;
    auto* map = engine::TMXTiledMap::create("game/tmx/" + ItemTemplate::Tem(key)->tmxFile);
    engine::TMXLayer* layer = map ? map->getLayer("layer") : nullptr;
    for (int y = 0; layer && y < layer->getLayerSize().height; ++y) {
        for (int x = 0; x < layer->getLayerSize().width; ++x) {
            // In the TMX format a tile id of 0 means an empty tile. A marked tile at (0, 2)
            // becomes the offset (-2, 0).
            if (layer->getTileGIDAt(Vec2(x, y)) != 0) {
                offsets.emplace_back(x - 2, y - 2);
            }
        }
    }
    return offsets;
}

bool referenceFits(const Board& board, const std::vector<Vec2>& offsets, int ax, int ay) {
    for (const Vec2& o : offsets) {
        const int x = ax + static_cast<int>(o.x);
        const int y = ay + static_cast<int>(o.y);
        // The bounds are tested first, so the array is never read outside its 10 x 10 cells.
        if (x < 0 || y < 0 || x >= kSide || y >= kSide || board.occupied[x][y]) {
            return false;
        }
    }
    return true;
}

void applyBoard(const Board& board) {
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            // No sprite is given because the fit depends on occupancy alone. Free cells are
            // written too, which clears what the previous round left.
            MapManager::getInstance()->setTileIsOccupancyed(Vec2(x, y), board.occupied[x][y], nullptr);
        }
    }
}

std::string shapeKey(int number) {
    char key[16];
    std::snprintf(key, sizeof key, "Shape%03d", number);
    return key;
}

} // namespace

TEST_F(PiecesTest, TheFitTestAgreesWithABruteForceReferenceOnRandomBoards) {
    // The pieces have no parent node, so these references keep them alive through all the rounds.
    std::vector<engine::RefPtr<BlockLayer>> pieces;
    std::vector<std::vector<Vec2>> offsets;
    for (int number = 1; number <= 23; ++number) {
        pieces.emplace_back(BlockLayer::create(shapeKey(number).c_str(), 1, "Level001", 1, 1, 1));
        offsets.push_back(shapeOffsets(shapeKey(number)));
        ASSERT_TRUE(pieces.back());
        ASSERT_EQ(pieces.back()->getCells().size(), offsets.back().size());
    }
    // A fixed seed repeats the same boards on every run, so the round and shape in a failure
    // message are enough to find the case again.
    srand48(kSeed);
    for (int round = 0; round < 300; ++round) {
        // From nearly empty to nearly full boards.
        const long fill = round % 10;
        Board board;
        for (int x = 0; x < kSide; ++x) {
            for (int y = 0; y < kSide; ++y) {
                // The fill runs from 0 to 9: round 0 leaves the board empty, and round 9 occupies
                // about nine cells in ten.
                board.occupied[x][y] = lrand48() % 10 < fill;
            }
        }
        applyBoard(board);
        for (size_t s = 0; s < pieces.size(); ++s) {
            int count = 0;
            // The same value the piece reports when it fits nowhere, so the comparison below also
            // holds for a count of 0.
            Vec2 first(-1000, -1000);
            for (int x = 0; x < kSide; ++x) { // grid order: by column, then row
                for (int y = 0; y < kSide; ++y) {
                    if (referenceFits(board, offsets[s], x, y)) {
                        if (count++ == 0) {
                            first = Vec2(x, y);
                        }
                    }
                }
            }
            BlockLayer* piece = pieces[s];
            ASSERT_EQ(piece->isCanPutIntoScene(), count > 0) << "round " << round << " shape " << s + 1;
            ASSERT_EQ(piece->getIsPutIntoScenePositionNum(), count) << "round " << round << " shape " << s + 1;
            ASSERT_EQ(piece->getIsPutIntoScenePosition(), first) << "round " << round << " shape " << s + 1;
        }
    }
}

TEST_F(PiecesTest, EmptyAndFullBoardsGiveTheObviousAnswers) {
    BlockLayer* single = BlockLayer::create("Shape001", 1, "Level001", 1, 1, 1);
    BlockLayer* lineOfFive = BlockLayer::create("Shape018", 1, "Level001", 1, 1, 1); // offsets (-2, 0)..(2, 0)
    EXPECT_EQ(single->getIsPutIntoScenePositionNum(), 100);
    // The centre cell needs two free columns on each side, which leaves columns 2 to 7: 6 columns
    // times 10 rows.
    EXPECT_EQ(lineOfFive->getIsPutIntoScenePositionNum(), 60);
    // The cell at offset (-2, 0) rules out columns 0 and 1.
    EXPECT_EQ(lineOfFive->getIsPutIntoScenePosition(), Vec2(2, 0));

    Board full;
    for (auto& column : full.occupied) {
        for (bool& cell : column) {
            cell = true;
        }
    }
    applyBoard(full);
    EXPECT_FALSE(single->isCanPutIntoScene());
    EXPECT_EQ(single->getIsPutIntoScenePositionNum(), 0);
    EXPECT_EQ(single->getIsPutIntoScenePosition(), Vec2(-1000, -1000));
}

TEST_F(PiecesTest, TheHintOfAPlaceShowsThePieceCellsOnTheirTilesInTheHolder) {
    BlockLayer* pair = BlockLayer::create("Shape002", 1, "Level001", 2, 1, 5); // offsets (0, -1), (0, 0)
    engine::Node* holder = engine::Node::create();
    // A shifted holder makes sure the hints are converted into its coordinates and not placed at
    // world positions.
    holder->setPosition(Vec2(30, 40));
    scene->layout->addChild(holder);
    pair->addTipsChildIntoMapBackground(holder, Vec2(4, 4));
    ASSERT_EQ(holder->getChildrenCount(), 2u);
    // The place (4, 4) plus the offsets (0, -1) and (0, 0), in the order in which the hints are
    // added.
    const Vec2 tiles[] = {Vec2(4, 3), Vec2(4, 4)};
    for (size_t i = 0; i < 2; ++i) {
        auto* hint = dynamic_cast<BlockSprite*>(holder->getChildren().at(i));
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->getSpriteFileName(), std::string("game/icon_day/s_05.png"));
        EXPECT_EQ(hint->getPosition(), holder->convertToNodeSpace(PieceTestScene::tileCentre(tiles[i])));
        EXPECT_EQ(hint->getScale(), MapManager::getInstance()->getMapScale());
    }
}
