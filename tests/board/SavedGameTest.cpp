// Saving and restoring the running game through MapManager, and restoring
// from damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Classes/board/BlockSprite.h"
#include "BoardTestSupport.h"
#include "FakeGameScene.h"
#include "Classes/board/MapManager.h"
#include "Classes/board/SavedGameFile.h"
#include "Classes/board/TiledGrid.h"
#include "Classes/board/TiledMap.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"

using engine::Vec2;

namespace {

using Cells = std::map<std::pair<int, int>, int>;

std::string savedPath() { return board_test::writableDir() + SavedGameFile::kFileName; }

// The temporary stream is closed at the end of the statement, so the bytes are on disk before a
// restore reads them. Binary mode keeps damaged bytes exactly as given, and any earlier file is
// replaced.
void writeFile(const std::string& bytes) { std::ofstream(savedPath(), std::ios::binary) << bytes; }

// A file that cannot be opened yields an empty string.
std::string readFile() {
    std::ifstream in(savedPath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A plist dictionary of raw entries ("<key>k</key><integer>1</integer>").
std::string plistOf(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>\n";
}

// The value is passed as text so that a case can write numbers too large for an int, such as
// 99999999999.
std::string intEntry(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><integer>" + value + "</integer>";
}

std::string textEntry(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>";
}

class SavedGameTest : public board_test::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Needs the scene that the base SetUp prepares, so it has to come second.
        game = buildGame();
    }

    // A game scene with the board in its layout, bound to MapManager.
    FakeGameScene* buildGame() {
        FakeGameScene* built = FakeGameScene::create();
        scene->addChild(built);
        TiledMap* map = TiledMap::create("game/tmx/game_day.tmx");
        EXPECT_NE(map, nullptr);
        // An offset and a scale other than 1 make the restore prove that it places and scales
        // sprites by the map. With the defaults, a restore that ignored them would pass unnoticed.
        map->setPosition(20, 30);
        map->setScale(0.9f);
        built->layout->addChild(map);
        TiledGrid* grid = TiledGrid::create(map);
        built->layout->addChild(grid);
        // Rebinds the shared manager, so from here on saves, restores and occupiedCells see the
        // new, empty board and no longer the previous one.
        manager()->initProperties(map, grid);
        return built;
    }

    static MapManager* manager() { return MapManager::getInstance(); }

    BlockSprite* place(int column, int row, ItemColor color) {
        BlockSprite* sprite = BlockSprite::create(color);
        game->layout->addChild(sprite);
        manager()->setTileIsOccupancyed(Vec2(column, row), true, sprite);
        return sprite;
    }

    // The colours of the occupied cells.
    static Cells occupiedCells() {
        Cells cells;
        for (const auto& [tile, tiled] : manager()->getBoardGrid()->getCellMap()) {
            if (tiled->getIsOccupancyed()) {
                BlockSprite* sprite = manager()->getTiledOccupancyedBlockSprite(tile);
                // The key is column, then row. An occupied cell without a sprite is listed as -1,
                // which matches no colour and so fails the comparison instead of crashing.
                cells[{int(tile.x), int(tile.y)}] = sprite ? sprite->getBlockColor() : -1;
            }
        }
        return cells;
    }

    FakeGameScene* game = nullptr;
};

SavedPiece piece(const char* shape, int level, int libId, int slot, ItemColor color) {
    SavedPiece saved;
    saved.shapeKey = shape;
    saved.blockLevel = level;
    // Two fixed zeros suit one-digit levels only: level 3 gives Level003.
    saved.levelKey = "Level00" + std::to_string(level);
    saved.libId = libId;
    saved.layerIndex = slot;
    saved.color = color;
    return saved;
}

} // namespace

TEST_F(SavedGameTest, EmptyBoardSavesAHundredZeroCells) {
    ASSERT_TRUE(manager()->saveData());
    const engine::ValueMap values = engine::FileUtils::getInstance()->getValueMapFromFile(savedPath());
    int cells = 0;
    for (const auto& [key, value] : values) {
        // Counts by key prefix, since the file holds the score and other counters next to the
        // cells. Empty cells are written as integer 0 and not left out.
        if (key.rfind("row_", 0) == 0) {
            ++cells;
            EXPECT_EQ(value.getType(), engine::Value::Type::INTEGER) << key;
            EXPECT_EQ(value.asInt(), 0) << key;
        }
    }
    EXPECT_EQ(cells, 100);
    EXPECT_EQ(values.count("block1"), 0u);
}

// The number after row_ is the tile's x and the one after col_ its y, so tile (3, 7) is saved
// under row_3_col_7. The swapped key row_7_col_3 has to stay 0.
TEST_F(SavedGameTest, CellKeysNameColumnThenRowAndExclusionsSaveAsEmpty) {
    BlockSprite* kept = place(3, 7, 2);
    BlockSprite* clearing = place(4, 7, 5);
    engine::Vector<BlockSprite*> excluded;
    excluded.pushBack(clearing);
    ASSERT_TRUE(manager()->saveData(excluded));
    const SavedGameFile file = SavedGameFile::load(savedPath());
    EXPECT_EQ(file.values().at("row_3_col_7").asInt(), 2);
    EXPECT_EQ(file.values().at("row_4_col_7").asInt(), 0);
    EXPECT_EQ(file.values().at("row_7_col_3").asInt(), 0);
    // An exclusion changes only what is written. The block still occupies its tile on the running
    // board, so a save can be made while it is being cleared.
    EXPECT_EQ(manager()->getTiledOccupancyedBlockSprite(Vec2(4, 7)), clearing);
    EXPECT_NE(kept, nullptr);
}

TEST_F(SavedGameTest, RoundTripRestoresCellsTraySlotsOneAndThreeAndCounters) {
    place(3, 7, 2);
    place(0, 0, 6);
    place(9, 9, 1);
    // The second piece is at index 1 of the tray but in slot 3. It must be saved as block3, with
    // no block2 entries at all, so keys follow the slot and not the index.
    game->tray = {piece("Shape004", 1, 3, 1, 4), piece("Shape023", 3, 6, 3, 5)};
    game->score = 1234;
    game->isNewRecord = true;
    game->blockInitTime = 5;
    ASSERT_TRUE(manager()->saveData());
    const engine::ValueMap values = engine::FileUtils::getInstance()->getValueMapFromFile(savedPath());
    // The fields are shape key, level, level key, lib id and slot. The colour is not among them
    // and has its own key, block1_color.
    EXPECT_EQ(values.at("block1").asString(), "Shape004,1,Level001,3,1");
    EXPECT_EQ(values.at("block3_color").asInt(), 5);
    EXPECT_EQ(values.count("block2"), 0u);
    EXPECT_EQ(values.count("block2_color"), 0u);

    // A fresh game scene and board, as at the next start.
    game->removeFromParentAndCleanup(true);
    // The new board starts empty and the new scene has default counters, so everything checked
    // below can only have come from the file.
    game = buildGame();
    ASSERT_TRUE(manager()->initBlockFromSavePList());

    EXPECT_EQ(occupiedCells(), (Cells{{{3, 7}, 2}, {{0, 0}, 6}, {{9, 9}, 1}}));
    BlockSprite* restored = manager()->getTiledOccupancyedBlockSprite(Vec2(3, 7));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->getParent(), game->layout);
    EXPECT_EQ(restored->getLocalZOrder(), MapManager::kCellZOrder);
    EXPECT_EQ(restored->getTileCoordinate(), Vec2(3, 7));
    EXPECT_FLOAT_EQ(restored->getScale(), 0.9f);
    // The expected place is the tile's world centre converted into the layout, the parent of the
    // restored sprite. The small tolerance allows for float rounding in the conversions.
    const Vec2 centre = game->layout->convertToNodeSpace(manager()->getCenterWorldPosFromTileCoordinate(Vec2(3, 7)));
    EXPECT_NEAR(restored->getPosition().x, centre.x, 1e-3);
    EXPECT_NEAR(restored->getPosition().y, centre.y, 1e-3);

    // Pieces arrive in slot order, each with its description unchanged and the colour and slot
    // passed separately.
    const std::vector<FakeGameScene::RestoredPiece> pieces = {{"Shape004,1,Level001,3,1", 4, 1},
                                                              {"Shape023,3,Level003,6,3", 5, 3}};
    EXPECT_EQ(game->restored, pieces);
    EXPECT_EQ(game->score, 1234);
    EXPECT_TRUE(game->isNewRecord);
    EXPECT_EQ(game->blockInitTime, 5);
    EXPECT_EQ(game->scoreText, "1234");
}

TEST_F(SavedGameTest, NothingIsRestoredWithoutFileGameSceneOrAfterAFinishedGame) {
    EXPECT_FALSE(manager()->initBlockFromSavePList()); // no file

    place(1, 1, 3);
    ASSERT_TRUE(manager()->saveData());
    game->removeFromParentAndCleanup(true);
    game = buildGame();
    // The file saved above is still there, so the completed flag alone makes the restore refuse.
    engine::KeyValueStore::getInstance()->setBoolForKey(MapManager::kCompletedGameKey, true);
    EXPECT_FALSE(manager()->initBlockFromSavePList());
    EXPECT_TRUE(occupiedCells().empty());
    // The label still has its initial text, which shows that the refusal comes before the scene is
    // touched.
    EXPECT_EQ(game->scoreText, "unset");

    // A board outside a game scene restores nothing either.
    engine::KeyValueStore::getInstance()->setBoolForKey(MapManager::kCompletedGameKey, false);
    // With the flag cleared again and the file present, the missing game scene is the only reason
    // left: this board hangs under a plain node.
    TiledMap* map = TiledMap::create("game/tmx/game_day.tmx");
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    holder->addChild(map);
    manager()->initProperties(map, TiledGrid::create(map));
    EXPECT_FALSE(manager()->initBlockFromSavePList());
}

TEST_F(SavedGameTest, SavingWithoutABoardKeepsTheOldFile) {
    place(2, 2, 4);
    ASSERT_TRUE(manager()->saveData());
    const std::string before = readFile();
    // Null map and grid stand for having no board. Saving must then report false before it opens
    // the file, or the last good save would be lost.
    manager()->initProperties(nullptr, nullptr);
    EXPECT_FALSE(manager()->saveData());
    EXPECT_EQ(readFile(), before);
}

TEST_F(SavedGameTest, AFailedWriteReportsFalse) {
    // A directory that is not empty takes the place of the file, so it can be neither opened for
    // writing nor replaced by a file. It is removed at the end to free the path.
    std::filesystem::create_directories(savedPath() + "/blocker");
    EXPECT_FALSE(manager()->saveData());
    std::filesystem::remove_all(savedPath());
}

TEST_F(SavedGameTest, DamagedFilesRestoreWhatIsValid) {
    const std::string valid = plistOf(intEntry("row_2_col_3", "4") + textEntry("block1", "Shape002,1,Level001,2,1") +
                                      intEntry("block1_color", "3") + intEntry("gameScore", "40"));
    // One damaged file and what must remain of it: the cells as column, row and colour, the pieces
    // handed to the scene, and the score.
    struct Case {
        const char* name;
        std::string bytes;
        Cells cells;
        std::vector<FakeGameScene::RestoredPiece> pieces;
        int score;
    };
    // Damage inside a readable plist costs only the entry concerned: among the colours 0, 99, -3
    // and 6, just the 6 is restored. A value of another type is not converted, so the string "3"
    // is no colour. A file that does not parse restores nothing: the truncated one is cut inside
    // block1, after a complete cell entry, yet that cell is dropped too. A piece needs a known
    // shape, exactly five fields with valid numbers, and a valid colour.
    const Case cases[] = {
        {"empty file", "", {}, {}, 0},
        {"truncated", valid.substr(0, valid.size() / 2), {}, {}, 0},
        {"not a plist", "this is no saved game\n\x01\x02\xff", {}, {}, 0},
        {"array root", "<plist><array><integer>1</integer></array></plist>", {}, {}, 0},
        {"valid", valid, {{{2, 3}, 4}}, {{"Shape002,1,Level001,2,1", 3, 1}}, 40},
        {"wrong types",
         plistOf("<key>row_0_col_0</key><string>3</string><key>row_1_col_0</key><real>2</real>" +
                 intEntry("row_2_col_0", "4") + "<key>gameScore</key><string>12</string>" +
                 "<key>isNewRecord</key><integer>1</integer><key>blockInitTime</key><true/>" + intEntry("block1", "5") +
                 intEntry("block1_color", "2") + textEntry("block2", "Shape001,1,Level001,1,2") +
                 textEntry("block2_color", "2") + "<key>block3</key><dict/>" + intEntry("block3_color", "2")),
         {{{2, 0}, 4}},
         {},
         0},
        {"colours 0 and 99",
         plistOf(intEntry("row_0_col_0", "0") + intEntry("row_1_col_0", "99") + intEntry("row_2_col_0", "-3") +
                 intEntry("row_3_col_0", "6") + textEntry("block1", "Shape001,1,Level001,1,1") +
                 intEntry("block1_color", "0") + textEntry("block2", "Shape001,1,Level001,1,2") +
                 intEntry("block2_color", "99") + textEntry("block3", "Shape001,1,Level001,1,3") +
                 intEntry("block3_color", "1")),
         {{{3, 0}, 6}},
         {{"Shape001,1,Level001,1,3", 1, 3}},
         0},
        {"unknown shape key",
         plistOf(textEntry("block1", "Shape999,1,Level001,1,1") + intEntry("block1_color", "2") +
                 textEntry("block2", ",1,Level001,1,2") + intEntry("block2_color", "2") +
                 textEntry("block3", "Shape010,2,Level002,4,3") + intEntry("block3_color", "2")),
         {},
         {{"Shape010,2,Level002,4,3", 2, 3}},
         0},
        {"five fields that are not numbers",
         plistOf(textEntry("block1", "Shape001,a,Level001,b,c") + intEntry("block1_color", "2") +
                 textEntry("block2", "Shape001,1,Level001,1") + intEntry("block2_color", "2") +
                 textEntry("block3", "Shape001,1,Level001,1,3,4") + intEntry("block3_color", "2")),
         {},
         {},
         0},
        {"numbers out of range",
         plistOf(intEntry("row_10_col_0", "3") + intEntry("row_0_col_-1", "3") + intEntry("gameScore", "99999999999") +
                 textEntry("block1", "Shape001,99999999999,Level001,1,1") + intEntry("block1_color", "2")),
         {},
         {},
         0},
        {"piece without colour", plistOf(textEntry("block2", "Shape001,1,Level001,1,2")), {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh scene and board, so nothing restored by the case before can hide
        // a failure.
        game->removeFromParentAndCleanup(true);
        game = buildGame();
        writeFile(c.bytes);
        // True even for an empty or unreadable file: the result tells that a restore was carried
        // out, not that anything was found.
        EXPECT_TRUE(manager()->initBlockFromSavePList());
        EXPECT_EQ(occupiedCells(), c.cells);
        EXPECT_EQ(game->restored, c.pieces);
        EXPECT_EQ(game->score, c.score);
        // Holds for the wrong types case as well, where the flag is stored as an integer and the
        // block time as a boolean. Both are ignored and the defaults stay.
        EXPECT_FALSE(game->isNewRecord);
        EXPECT_EQ(game->blockInitTime, 0);
        // The game goes on: the next save replaces the damaged file with a sound one.
        ASSERT_TRUE(manager()->saveData());
        // A hundred cells plus gameScore, isNewRecord and blockInitTime. No piece entries are
        // added, because the fake scene records restored pieces without putting them into its
        // tray.
        EXPECT_EQ(SavedGameFile::load(savedPath()).values().size(), 100u + 3u);
    }
}
