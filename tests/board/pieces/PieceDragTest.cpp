// Dragging real pieces with real touches: pick-up, preview, drop and fly-back.
#include <algorithm>
#include <cmath>
#include <set>

#include "Classes/board/BlockSprite.h"
#include "Classes/board/BlockState.h"
#include "Classes/board/MapManager.h"
#include "Classes/stats/PUtils.h"
#include "PiecesFixture.h"
#include "Classes/board/SavedGameFile.h"
#include "engine/platform/FileUtils.h"

using engine::Vec2;

namespace {

using Calls = std::vector<std::string>;

// World positions pass through node transforms and pick up float rounding, so an exact comparison
// could fail on a correctly placed cell.
bool near(const Vec2& a, const Vec2& b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

// Collects the occupancy flags, not the sprites, so a tile marked without a sprite is included.
// Returning a set lets tests compare the whole board at once and catch stray tiles as well as
// missing ones.
std::set<std::pair<int, int>> occupiedTiles() {
    std::set<std::pair<int, int>> tiles;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            if (MapManager::getInstance()->getTileIsOccupancyed(Vec2(x, y))) {
                tiles.insert({x, y});
            }
        }
    }
    return tiles;
}

// The tiles whose hint sprite is visible.
std::set<std::pair<int, int>> visibleHints() {
    std::set<std::pair<int, int>> tiles;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            const BlockSprite* hint = MapManager::getInstance()->getTiledMapSpriteFromCoord(Vec2(x, y));
            // A tile with no hint sprite counts as not hinted instead of failing the test.
            if (hint && hint->isVisible()) {
                tiles.insert({x, y});
            }
        }
    }
    return tiles;
}

// The board sprites now in the change-colour state.
std::set<std::pair<int, int>> recolouredTiles() {
    std::set<std::pair<int, int>> tiles;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            const BlockSprite* sprite = MapManager::getInstance()->getTiledOccupancyedBlockSprite(Vec2(x, y));
            // Empty tiles have no sprite, and a sprite may have no state, so both are checked
            // before the type is read.
            const BlockState* state = sprite ? sprite->getCleanState() : nullptr;
            if (state && state->getBlockStateType() == BlockState::TYPE_CHANGE_COLOR) {
                tiles.insert({x, y});
            }
        }
    }
    return tiles;
}

} // namespace

TEST_F(PiecesTest, AFittingDropSnapsEveryCellOntoItsTileAndScoresOnePointPerCell) {
    BlockLayer* piece = dealShape("Shape023", 2, 2); // the 3 x 3 square
    ASSERT_TRUE(piece);
    ASSERT_EQ(piece->getCells().size(), 9u);
    // Read beforehand because the test checks the increase, not an absolute value of the counter.
    const int placedBefore = PUtils::getCostTiledNumber();

    pickUpAndMove(2, piece, tile(4, 4));
    // In the hand the piece has the full board scale, twice its tray scale, so its cells match the
    // tiles below.
    EXPECT_EQ(piece->getScale(), MapManager::getInstance()->getMapScale());
    EXPECT_EQ(piece->getLocalZOrder(), BlockLayer::kPickedUpZOrder);
    up(fingerFor(piece, tile(4, 4)));

    // Scored and announced in the frame of the drop, before the cells arrive.
    EXPECT_EQ(scene->calls, (Calls{"touchAble", "putInto"}));
    // Nine cells at one point each, passed with no delay.
    EXPECT_EQ(scene->scoreCalls, (std::vector<std::pair<int, float>>{{9, 0.0f}}));
    EXPECT_EQ(PUtils::getCostTiledNumber(), placedBefore + 1);
    EXPECT_FALSE(piece->isEnabled());
    // The board check waits for the cells to arrive. Here they are still on their way, so an event
    // at this point would mean that the check ran too early.
    EXPECT_TRUE(checkEvents.empty());

    run(0.05f);
    std::set<std::pair<int, int>> expected;
    // The square's offsets run from -1 to 1, so with its centre over (4, 4) it covers columns and
    // rows 3 to 5.
    for (int x = 3; x <= 5; ++x) {
        for (int y = 3; y <= 5; ++y) {
            expected.insert({x, y});
            BlockSprite* cell = MapManager::getInstance()->getTiledOccupancyedBlockSprite(tile(x, y));
            ASSERT_TRUE(cell) << x << "," << y;
            // The sprites on the board are the piece's own cells moved to the layout, not copies.
            // The piece still lists them in getCells() although it has no children left.
            EXPECT_TRUE(piece->getCells().contains(cell));
            EXPECT_EQ(cell->getParent(), scene->layout);
            EXPECT_EQ(cell->getLocalZOrder(), BlockLayer::kPlacedCellZOrder);
            EXPECT_EQ(cell->getTileCoordinate(), tile(x, y));
            // Compared in world space because the cell's parent has changed; its local position
            // alone would not show that it is over the tile.
            EXPECT_TRUE(near(cell->getParent()->convertToWorldSpace(cell->getPosition()),
                             PieceTestScene::tileCentre(tile(x, y))));
        }
    }
    EXPECT_EQ(occupiedTiles(), expected);
    EXPECT_EQ(piece->getChildrenCount(), 0u);
    // Landed, each cell bounces: it grows by about a tenth and settles back
    // at the board's scale.
    const float boardScale = MapManager::getInstance()->getMapScale();
    BlockSprite* centreCell = MapManager::getInstance()->getTiledOccupancyedBlockSprite(tile(4, 4));
    float largest = centreCell->getScale();
    // The peak is sampled frame by frame, since the size at the end alone could not tell a bounce
    // from no animation at all.
    for (int i = 0; i < 40; ++i) {
        step();
        largest = std::max(largest, centreCell->getScale());
    }
    EXPECT_GT(largest, boardScale * 1.08f);
    EXPECT_LT(largest, boardScale * 1.2f);
    for (BlockSprite* cell : piece->getCells()) EXPECT_FLOAT_EQ(cell->getScale(), boardScale);
    // Nothing cleared: the check came with the cells' arrival, the game saved.
    EXPECT_EQ(checkEvents.size(), 1u);
    const SavedGameFile saved = SavedGameFile::load(savePath());
    // A filled tile is saved with its colour, 2 here, and an empty one as 0.
    EXPECT_EQ(saved.cellColor(4, 4), 2);
    EXPECT_EQ(saved.cellColor(0, 0), 0);
}

struct MissCase {
    const char* name;
    Vec2 target;       // the tile under the piece's offset-(0, 0) cell
    bool occupyTarget; // a board cell sprite already on the target tile
};

void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }

class MissedDropTest : public PiecesTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(MissedDropTest, FliesBackToItsSlotInThreeTenthsOfASecond) {
    const MissCase& c = GetParam();
    // Must come before the snapshot below, so that the blocking cell counts as part of the board
    // that the missed drop has to leave unchanged.
    if (c.occupyTarget) {
        scene->fill(c.target, 1);
    }
    BlockLayer* piece = dealShape("Shape011", 4, 1); // horizontal line of four, offsets -2..1
    ASSERT_TRUE(piece);
    const auto boardBefore = occupiedTiles();
    drop(1, piece, c.target);
    EXPECT_TRUE(scene->scoreCalls.empty());

    // Stops just short of the 0.3 second flight: the piece is still away from its slot, disabled,
    // and has not announced its return. The next 0.02 seconds take it past the end.
    run(0.29f);
    EXPECT_FALSE(piece->isEnabled());
    EXPECT_EQ(scene->calls, (Calls{"touchAble"}));
    EXPECT_NE(piece->getPosition(), piece->getSavedPosition());
    run(0.02f);
    EXPECT_EQ(scene->calls, (Calls{"touchAble", "moveBack"}));
    EXPECT_EQ(piece->getPosition(), PieceTestScene::slotPosition(1));
    // The whole tray state has to come back, not just the position: half scale, the z-order given
    // when it was dealt, and touch enabled. Otherwise the piece could not be picked up again as
    // before.
    EXPECT_FLOAT_EQ(piece->getScale(), MapManager::getInstance()->getMapScale() / 2);
    EXPECT_EQ(piece->getLocalZOrder(), 5000);
    EXPECT_TRUE(piece->isEnabled());
    EXPECT_EQ(piece->getCells().size(), 4u);
    EXPECT_EQ(piece->getChildrenCount(), 4u);
    // A refused drop must not leave tiles occupied, hints visible or a board check raised, even
    // though the piece hovered over the board.
    EXPECT_EQ(occupiedTiles(), boardBefore);
    EXPECT_TRUE(visibleHints().empty());
    EXPECT_TRUE(checkEvents.empty());
}

// With offsets -2 to 1, target column 1 puts a cell at column -1 and target column 9 puts one at
// column 10, both off the board. Row 11 lies beyond the last row, 9. Over (4, 5) the piece spans
// columns 2 to 5 and meets the filled tile.
INSTANTIATE_TEST_SUITE_P(Cases, MissedDropTest,
                         ::testing::Values(MissCase{"HangingOverTheLeftEdge", Vec2(1, 5), false},
                                           MissCase{"HangingOverTheRightEdge", Vec2(9, 5), false},
                                           MissCase{"BelowTheBoard", Vec2(4, 11), false},
                                           MissCase{"OntoAnOccupiedCell", Vec2(4, 5), true}),
                         [](const ::testing::TestParamInfo<MissCase>& info) { return std::string(info.param.name); });

TEST_F(PiecesTest, APickUpWithin300MsOfTheLastIsRefused) {
    BlockLayer* first = dealShape("Shape001", 1, 1);
    BlockLayer* second = dealShape("Shape001", 3, 3);
    down(grabPoint(1));
    up(grabPoint(1)); // back to the slot
    // Longer than the 0.3 second flight back, so the first piece is at rest and cannot be the
    // reason for the refusal below.
    run(0.4f);
    ASSERT_EQ(scene->calls, (Calls{"touchAble", "moveBack"}));
    // Cleared so that the empty list checked below speaks for the second piece alone.
    scene->calls.clear();

    advanceMs(300); // exactly 300 ms later: still refused
    down(grabPoint(3));
    move(grabPoint(3) + Vec2(50, 50));
    up(grabPoint(3) + Vec2(50, 50));
    // A refused touch-down also makes the move and release that follow it harmless: no callback
    // runs, and the piece keeps its slot and its tray scale.
    EXPECT_TRUE(scene->calls.empty());
    EXPECT_EQ(second->getPosition(), PieceTestScene::slotPosition(3));
    EXPECT_FLOAT_EQ(second->getScale(), MapManager::getInstance()->getMapScale() / 2);

    // One millisecond more makes 301, the first moment at which a pick-up is accepted.
    advanceMs(1);
    down(grabPoint(3));
    EXPECT_EQ(scene->calls, (Calls{"touchAble"}));
    // On pick-up the piece moves straight to the touch point, before any move event arrives.
    EXPECT_EQ(second->getPosition(), grabPoint(3));
    EXPECT_EQ(second->getLocalZOrder(), BlockLayer::kPickedUpZOrder);
    up(grabPoint(3));
    EXPECT_EQ(first->getPosition(), PieceTestScene::slotPosition(1));
}

TEST_F(PiecesTest, ThePreviewShowsTheLandingAndRecoloursExactlyTheLinesTheDropWouldComplete) {
    // Row 9 lacks (0, 9), column 0 lacks (0, 8) and (0, 9); one stray cell.
    for (int x = 1; x <= 9; ++x) {
        scene->fill(tile(x, 9), 1);
    }
    for (int y = 0; y <= 7; ++y) {
        scene->fill(tile(0, y), 3);
    }
    BlockSprite* stray = scene->fill(tile(5, 5), 4);
    // The lower cell has offset (0, 0), so aiming at (0, 9) also covers (0, 8). Together they fill
    // both gaps in column 0 and the one gap in row 9.
    BlockLayer* piece = dealShape("Shape002", 5, 2); // vertical pair, offsets (0, -1) and (0, 0)
    const std::string pieceFile = BlockSprite::textureFileOfColor(5);

    // Over (0, 8) and (0, 9): both lines would be complete.
    pickUpAndMove(2, piece, tile(0, 9));
    EXPECT_EQ(visibleHints(), (std::set<std::pair<int, int>>{{0, 8}, {0, 9}}));
    EXPECT_EQ(MapManager::getInstance()->getTiledMapSpriteFromCoord(tile(0, 9))->getSpriteFileName(), pieceFile);
    // Nine tiles of row 9 and eight of column 0, 17 in all. The two gaps are left out because they
    // hold hint sprites and no board sprites yet.
    std::set<std::pair<int, int>> lines;
    for (int x = 1; x <= 9; ++x) {
        lines.insert({x, 9});
    }
    for (int y = 0; y <= 7; ++y) {
        lines.insert({0, y});
    }
    EXPECT_EQ(recolouredTiles(), lines);
    for (const auto& [x, y] : lines) {
        EXPECT_EQ(MapManager::getInstance()->getTiledOccupancyedBlockSprite(tile(x, y))->getSpriteFileName(),
                  pieceFile);
    }
    // The stray cell belongs to neither line, so it must keep its own colour.
    EXPECT_EQ(stray->getSpriteFileName(), BlockSprite::textureFileOfColor(4));

    // Over (5, 1) and (5, 2): nothing would be complete, the lines go back.
    const Vec2 free = fingerFor(piece, tile(5, 2));
    move(free);
    EXPECT_EQ(visibleHints(), (std::set<std::pair<int, int>>{{5, 1}, {5, 2}}));
    // Both the state and the texture must be restored; the next check reads a tile that was filled
    // with colour 1.
    EXPECT_TRUE(recolouredTiles().empty());
    EXPECT_EQ(MapManager::getInstance()->getTiledOccupancyedBlockSprite(tile(3, 9))->getSpriteFileName(),
              BlockSprite::textureFileOfColor(1));

    // Within the same tiles the preview is left alone.
    MapManager::getInstance()->getTiledMapSpriteFromCoord(tile(5, 1))->setVisible(false);
    move(free + Vec2(10, 10));
    EXPECT_EQ(visibleHints(), (std::set<std::pair<int, int>>{{5, 2}}));

    // Over the stray cell: no landing, nothing recoloured.
    move(fingerFor(piece, tile(5, 5)));
    EXPECT_TRUE(visibleHints().empty());
    EXPECT_TRUE(recolouredTiles().empty());

    // Back over the gap and released: the recoloured lines keep the piece's
    // colour into the clearing.
    move(fingerFor(piece, tile(0, 9)));
    EXPECT_EQ(recolouredTiles(), lines);
    up(fingerFor(piece, tile(0, 9)));
    EXPECT_TRUE(visibleHints().empty());
    // The hints vanish on release while the recoloured cells stay as they are, so a drop must not
    // run the same restore as moving away does.
    EXPECT_EQ(recolouredTiles(), lines);
    EXPECT_EQ(scene->calls, (Calls{"touchAble", "putInto"}));
}

TEST_F(PiecesTest, ACellCentreOnTheLeftOrUpperEdgeLandsOnTheBoardAndOnTheRightOrLowerEdgeDoesNot) {
    struct EdgeCase {
        Vec2 offset; // from the centre of the piece's tile to its cell centre
        bool accepted;
    };
    // A single cell over tile (0, 0), moved onto the board's left, upper,
    // then (from tile (9, 9)) right and lower edges.
    const float half = MapManager::kCellSize / 2;
    BlockLayer* piece = dealShape("Shape001", 6, 1);
    pickUpAndMove(1, piece, tile(0, 0));
    BlockSprite* cell = piece->getCells().at(0);
    const Vec2 lowerLeft = MapManager::getInstance()->getLimitLeftWorldPos();
    const Vec2 upperRight = MapManager::getInstance()->getLimitRightWorldPos();
    // Each entry is used as the world position to which the cell's centre is moved. The accepted
    // range is half-open: the left and upper edges belong to the board, the right and lower ones
    // do not. This way a centre on a border between tiles belongs to just one of them.
    const EdgeCase cases[] = {
        {Vec2(lowerLeft.x, upperRight.y - half), true},  // left edge
        {Vec2(lowerLeft.x + half, upperRight.y), true},  // upper edge
        {Vec2(upperRight.x, lowerLeft.y + half), false}, // right edge
        {Vec2(upperRight.x - half, lowerLeft.y), false}, // lower edge
    };
    for (const EdgeCase& c : cases) {
        // Read afresh on each pass, because the previous case has moved the piece. The difference
        // to the wanted point is then added to the piece's position, which carries its cell along.
        const Vec2 cellWorld = cell->getParent()->convertToWorldSpace(cell->getPosition());
        piece->setPosition(piece->getPosition() + (c.offset - cellWorld));
        EXPECT_EQ(piece->isPushIntoScene(), c.accepted) << c.offset.x << "," << c.offset.y;
    }
    // Releases the finger, so that the drag does not stay open when the test ends.
    up(grabPoint(1));
}
