/*
 * Puts the real game scene on a seeded, repeatable footing and lets tests act on it through
 * touches or straight on the board. `SetUp` prepares the clock, level rows and random sequence
 * that scene creation then draws on, so changes to rows belong between it and `startScene` or
 * `startOnBoard`. Those two set `game`, which the tray, drop, cell and dialog helpers use without
 * a null check. The board lives in the `MapManager` singleton and the rows in a static table, so
 * `TearDown` has to reset both by hand.
 */
#include "GameSceneFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Classes/board/BlockSprite.h"
#include "Classes/dialogs/GameOverDialog.h"
#include "Classes/config/LevelTemplate.h"
#include "Classes/board/MapManager.h"
#include "Classes/stats/PUtils.h"
#include "Classes/board/SavedGameFile.h"
#include "Classes/scenes/YKLayerJsonEx.h"
#include "tests/support/EmptyTable.h"

namespace {

// `SetUp` rewrites rows Level001 to Level040. The colours run from 1 to 6 and start over, so row 7
// has colour 1 again.
constexpr int kLevelRows = 40;

} // namespace

// Number 7 gives the key "Level007". A row already in the table is changed in place, so the
// pointer stored there stays the same; a missing one is allocated and handed to the table.
void GameSceneTest::setLevelRow(int number, int group, int color) {
    char key[16];
    std::snprintf(key, sizeof key, "Level%03i", number);
    LevelTemplate::Tem("Level001"); // fills the table first
    auto found = LevelTemplate::mapdata.find(key);
    LevelTemplate* row = found != LevelTemplate::mapdata.end() ? found->second : new LevelTemplate;
    row->key = key;
    row->libIds = std::to_string(group);
    row->libWeights = "100";
    row->colors = std::to_string(color);
    row->colorWeights = "100";
    LevelTemplate::mapdata[key] = row;
}

void GameSceneTest::SetUp() {
    GameWorldTest::SetUp();
    // Each test starts a day after the previous one, clear of its throttles.
    static int64_t epochMs = 1'800'000'000'000;
    // The counter is static, so it outlives the fixture object that gtest makes for each test. A
    // test that calls `SetUp` again for each row of its table moves on a day each time too.
    epochMs += 86'400'000;
    clock.set(epochMs);
    for (int step = 1; step <= 3; ++step) PUtils::setNoviceCompleted(step);
    // One-cell pieces of group 1, each level its own colour.
    for (int n = 1; n <= kLevelRows; ++n) setLevelRow(n, 1, (n - 1) % 6 + 1);
    srand48(kSeed);
}

// Also works when no scene was started, since `game` is then null. The scene goes first, while the
// world it runs in still stands, and the level table is emptied last, so that rows changed by one
// test do not reach the next.
void GameSceneTest::TearDown() {
    if (game) game->removeFromParent();
    game = nullptr;
    MapManager::getInstance()->initProperties(nullptr, nullptr);
    MapManager::getInstance()->setChartBoostType(1);
    GameWorldTest::TearDown();
    emptyTable<LevelTemplate>();
}

// `game` is set only on success and holds its own reference, so the scene stays valid for the
// helpers even if something takes it out of its parent.
P002* GameSceneTest::startScene() {
    auto* node = dynamic_cast<P002*>(P002::createSceneNode(nullptr));
    if (!node) return nullptr;
    game = node;
    scene->addChild(node);
    run(kFrame);
    return node;
}

BlockLayer* GameSceneTest::inSlot(int slot) const {
    for (BlockLayer* piece : game->getBlockVector()) {
        if (piece->getLayerIndex() == slot) return piece;
    }
    return nullptr;
}

// The result has three entries whatever the tray holds: levels 2 and 1 in slots 1 and 3 give {2,
// 0, 1}.
std::vector<int> GameSceneTest::trayNumbers() const {
    std::vector<int> numbers;
    for (int slot = 1; slot <= 3; ++slot) {
        BlockLayer* piece = inSlot(slot);
        numbers.push_back(piece ? piece->getBlockLevel() : 0);
    }
    return numbers;
}

// A null piece, as `inSlot` returns for an empty slot, fails the test but only leaves this helper;
// the caller runs on.
void GameSceneTest::drop(BlockLayer* piece, int tileX, int tileY) {
    ASSERT_NE(piece, nullptr);
    clock.advance(1000); // clear of the pick-up throttle
    // The finger on the middle of the piece's lower edge picks it up; the
    // piece then sits with that point under the finger at full scale.
    const engine::Vec2 grab = piece->getParent()->convertToWorldSpace(piece->getPosition()) + engine::Vec2(0, 4);
    const engine::Vec2 target =
        MapManager::getInstance()->getCenterWorldPosFromTileCoordinate(engine::Vec2(tileX, tileY));
    // Every shape map is 5 x 5 with the offset-(0, 0) cell on its tile
    // (2, 2): that cell's centre lies (182, 182) from the map's lower-left
    // corner, and the finger holds the middle of the lower edge (182.5, 0).
    const engine::Vec2 finger = target + engine::Vec2(0.5f, -182.0f) * MapManager::getInstance()->getMapScale();
    // With a map scale of 1 and a tile centre at (400, 700) the finger ends at (400.5, 518); at
    // scale 0.5 it ends at (400.25, 609).
    drag(grab, finger);
}

void GameSceneTest::fillTile(int x, int y, int color) {
    MapManager* board = MapManager::getInstance();
    BlockSprite* sprite = BlockSprite::create(color);
    ASSERT_NE(sprite, nullptr);
    engine::Node* layout = game->getLayerJson();
    const engine::Vec2 tile(x, y);
    sprite->setIgnoreAnchorPointForPosition(false);
    sprite->setPosition(layout->convertToNodeSpace(board->getCenterWorldPosFromTileCoordinate(tile)));
    sprite->setTileCoordinate(tile);
    sprite->setScale(board->getMapScale());
    layout->addChild(sprite, MapManager::kCellZOrder);
    // Being a child of the layout only draws the cell. This entry is what makes the board count
    // the tile as taken and find the sprite later.
    board->setTileIsOccupancyed(tile, true, sprite);
}

P002* GameSceneTest::startOnBoard(const std::vector<std::pair<int, int>>& free, const std::vector<Piece>& pieces) {
    auto isFree = [&free](int x, int y) {
        return std::find(free.begin(), free.end(), std::make_pair(x, y)) != free.end();
    };
    SavedGameFile file;
    // Colour 0 saves a tile without a cell. With (5, 6) free, (5, 6) and (5, 5) are both saved as
    // 0, while (1, 2) gets 3 % 6 + 1 = 4.
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) file.setCellColor(x, y, isFree(x, y) || x == y ? 0 : (x + y) % 6 + 1);
    }
    for (const Piece& piece : pieces)
        file.setPiece(piece.slot, SavedPiece{piece.shapeKey, 1, "Level001", 1, piece.slot, piece.color});
    file.setBlockInitTime(1);
    if (!file.save(savePath())) return nullptr;
    P002* scene = startScene();
    if (!scene) return nullptr;
    // The save holds only colours and cannot express a tile that is taken but has no cell, so the
    // diagonal is closed after the scene has restored the board.
    for (int i = 0; i < 10; ++i) {
        if (!isFree(i, i)) MapManager::getInstance()->setTileIsOccupancyed(engine::Vec2(i, i), true, nullptr);
    }
    return scene;
}

void GameSceneTest::freeTile(int x, int y) {
    MapManager* board = MapManager::getInstance();
    const engine::Vec2 tile(x, y);
    // A diagonal tile from `startOnBoard` has no sprite, so there only the occupancy changes.
    if (BlockSprite* cell = board->getTiledOccupancyedBlockSprite(tile)) cell->removeFromParent();
    board->setTileIsOccupancyed(tile, false, nullptr);
}

// Looks at the scene's direct children only.
int GameSceneTest::openDialogs() const {
    int n = 0;
    for (engine::Node* child : game->getChildren()) n += dynamic_cast<GameOverDialog*>(child) != nullptr;
    return n;
}

std::string GameSceneTest::savePath() { return SavedGameFile::path(); }
