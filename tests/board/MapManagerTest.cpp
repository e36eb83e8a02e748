// The board facade: corners and centres of tiles, occupancy, hint sprites and
// resetting the board.
#include <gtest/gtest.h>

#include "Classes/board/BlockChangeColorState.h"
#include "Classes/board/BlockSprite.h"
#include "BoardTestSupport.h"
#include "Classes/board/CleanState.h"
#include "Classes/board/FastTmxLayer.h"
#include "Classes/board/MapManager.h"
#include "Classes/board/TiledGrid.h"
#include "Classes/board/TiledMap.h"

using engine::Size;
using engine::Vec2;

namespace {

class MapManagerTest : public board_test::BoardTest {
protected:
    // The manager is a single shared instance, so each test binds it to its own fresh map and
    // grid. The map and grid hang under holder, whose scale and child count the tests use.
    void SetUp() override {
        BoardTest::SetUp();
        holder = engine::Node::create();
        scene->addChild(holder);
        map = TiledMap::create("game/tmx/game_day.tmx");
        ASSERT_NE(map, nullptr);
        holder->addChild(map);
        grid = TiledGrid::create(map);
        holder->addChild(grid);
        manager()->initProperties(map, grid);
    }

    static MapManager* manager() { return MapManager::getInstance(); }

    // Only registers the sprite with its cell and does not position it. Making it a child of
    // holder is what lets the reset test see it being removed.
    BlockSprite* place(const Vec2& tile, ItemColor color) {
        BlockSprite* sprite = BlockSprite::create(color);
        holder->addChild(sprite);
        manager()->setTileIsOccupancyed(tile, true, sprite);
        return sprite;
    }

    engine::Node* holder = nullptr;
    TiledMap* map = nullptr;
    TiledGrid* grid = nullptr;
};

// A tray piece as far as getBlockLayer sees it.
class SlotPiece : public engine::Ref {
public:
    // Autoreleasing in the constructor lets a test write a bare new inside pushBack without a
    // matching release.
    explicit SlotPiece(int slot) : _slot(slot) { autorelease(); }
    int getLayerIndex() const { return _slot; }

private:
    int _slot;
};

} // namespace

TEST_F(MapManagerTest, CornersAndCentresFollowTheHolderScale) {
    holder->setScale(0.5f);
    const Vec2 left = manager()->getLimitLeftWorldPos();
    const Vec2 right = manager()->getLimitRightWorldPos();
    // The side is 730 points unscaled, so half the scale gives 365. Ten tiles share it, which
    // makes a tile 36.5 wide and its centre 18.25 from the edge. Row 9 is the bottom row, so tile
    // (0, 9) lies at the lower left corner.
    EXPECT_FLOAT_EQ(right.x - left.x, 365);
    EXPECT_FLOAT_EQ(right.y - left.y, 365);
    EXPECT_EQ(left, Vec2(0, 0));
    EXPECT_EQ(manager()->getCenterWorldPosFromTileCoordinate(Vec2(0, 9)), Vec2(18.25f, 18.25f));
    EXPECT_EQ(manager()->getTileCoordinateFromWorldPos(Vec2(18.25f, 18.25f)), Vec2(0, 9));
    EXPECT_EQ(manager()->getTilesMapLayerSize(), Size(10, 10));
    EXPECT_EQ(manager()->getTiledMapLayerOrientation(), 0);
    // The map scale is the map's own: it stays 1 under a holder scaled to 0.5 and follows only
    // map->setScale.
    EXPECT_FLOAT_EQ(manager()->getMapScale(), 1.0f);
    map->setScale(0.8f);
    EXPECT_FLOAT_EQ(manager()->getMapScale(), 0.8f);
}

TEST_F(MapManagerTest, TilesOffTheBoardCountAsOccupied) {
    BlockSprite* sprite = BlockSprite::create(3);
    // One tile beyond the left edge, one beyond the right and one beyond the last row. The valid
    // indices run from 0 to 9, so 10 is already outside.
    for (const Vec2& off : {Vec2(-1, 4), Vec2(10, 0), Vec2(3, 10)}) {
        SCOPED_TRACE(testing::Message() << off.x << "," << off.y);
        EXPECT_TRUE(manager()->getTileIsOccupancyed(off));
        EXPECT_FALSE(manager()->isInsertGridMap(off));
        // Writing to a tile off the board has to be ignored, so the lookup after it still finds no
        // sprite.
        manager()->setTileIsOccupancyed(off, true, sprite);
        EXPECT_EQ(manager()->getTiledOccupancyedBlockSprite(off), nullptr);
    }

    const Vec2 tile(2, 3);
    EXPECT_TRUE(manager()->isInsertGridMap(tile));
    EXPECT_FALSE(manager()->getTileIsOccupancyed(tile));
    manager()->setTileIsOccupancyed(tile, true, sprite);
    EXPECT_TRUE(manager()->getTileIsOccupancyed(tile));
    EXPECT_EQ(manager()->getTiledOccupancyedBlockSprite(tile), sprite);
    // Freeing a tile drops its sprite even though the same sprite is passed in again.
    manager()->setTileIsOccupancyed(tile, false, sprite);
    EXPECT_FALSE(manager()->getTileIsOccupancyed(tile));
    EXPECT_EQ(manager()->getTiledOccupancyedBlockSprite(tile), nullptr);

    engine::Vector<BlockSprite*> list;
    list.pushBack(sprite);
    EXPECT_TRUE(manager()->isExist(list, sprite));
    EXPECT_FALSE(manager()->isExist(list, nullptr));
}

TEST_F(MapManagerTest, ResettingTheBoardRemovesItsSprites) {
    BlockSprite* preview = place(Vec2(1, 1), 2);
    BlockChangeColorState* change = BlockChangeColorState::create();
    // The preview shows the picture of colour 5 on a block of colour 2, so the reset has to bring
    // back s02.
    change->setChangeFileName("game/tmx/s05.png");
    preview->setCleanState(change);
    BlockSprite* clearing = place(Vec2(4, 4), 3);
    clearing->setCleanState(CleanState::create());
    BlockSprite* plain = place(Vec2(5, 5), 1);

    // Only the colour preview is turned back to normal. A block that is already clearing keeps its
    // clean state, and a block without a state does not gain one.
    manager()->resetPuzzleIntoNormalState();
    EXPECT_EQ(preview->getCleanState()->getBlockStateType(), BlockState::TYPE_NORMAL);
    EXPECT_STREQ(preview->getSpriteFileName(), "game/tmx/s02.png");
    EXPECT_EQ(clearing->getCleanState()->getBlockStateType(), BlockState::TYPE_CLEAN);
    EXPECT_EQ(plain->getCleanState(), nullptr);

    // Compared as a difference because holder also carries the map and the grid, which must
    // survive. Just the three placed sprites go.
    const size_t children = holder->getChildrenCount();
    manager()->resetGridAttribute();
    EXPECT_EQ(holder->getChildrenCount(), children - 3);
    for (const auto& entry : grid->getCellMap()) {
        EXPECT_FALSE(entry.second->getIsOccupancyed());
        EXPECT_EQ(entry.second->getGridAttribute()->getGridBlock(), nullptr);
    }
}

TEST_F(MapManagerTest, HidingTheHintsMakesOnePerCell) {
    BlockSprite* shown = manager()->getTiledMapSpriteFromCoord(Vec2(7, 2));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    manager()->setTiledMapTtileNodeHide();
    EXPECT_FALSE(shown->isVisible());
    // The hint fetched before for (7, 2) is reused: a second one for that cell would make 101
    // children instead of 10 x 10.
    EXPECT_EQ(map->getFastTmxLayer()->getChildrenCount(), 100u);
    for (const auto& entry : grid->getCellMap()) {
        EXPECT_FALSE(manager()->getTiledMapSpriteFromCoord(entry.first)->isVisible());
    }
}

TEST_F(MapManagerTest, PieceOfASlot) {
    engine::Vector<SlotPiece*> tray;
    // Slot 3 sits at index 0, so a lookup by position in the tray instead of by getLayerIndex
    // would fail here. Slot 2 is absent and gives null.
    tray.pushBack(new SlotPiece(3));
    tray.pushBack(new SlotPiece(1));
    EXPECT_EQ(manager()->getBlockLayer(tray, 1), tray.at(1));
    EXPECT_EQ(manager()->getBlockLayer(tray, 3), tray.at(0));
    EXPECT_EQ(manager()->getBlockLayer(tray, 2), nullptr);
}
