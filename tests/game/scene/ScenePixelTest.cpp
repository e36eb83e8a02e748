// The game scene drawn: a restored board and tray between the two panels,
// with the score in the top panel. A failing run saves its frame.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Classes/board/BlockSprite.h"
#include "GameSceneFixture.h"
#include "Classes/board/MapManager.h"
#include "Classes/stats/PUtils.h"
#include "Classes/board/SavedGameFile.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/JavaStandIn.h"
#include "engine/director/EGLView.h"
#include "engine/renderer/Image.h"
#include "tests/support/RenderTestSupport.h"

namespace {

using render_test::pixelAt;
using render_test::rgbNear;

class GameScenePixelTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        eglView = render_test::windowView(engine::Size(kWidth, kHeight));
        REQUIRE_VIEW(eglView);
        view = eglView;
        engine::Director::getInstance()->setOpenGLView(eglView);
    }
    void TearDown() override {
        if (HasFailure() && eglView) saveFrame();
        GameSceneTest::TearDown();
    }
    void saveFrame() { render_test::saveFrame(eglView, render_test::testName()); }
    engine::Image frame() {
        engine::Image image;
        EXPECT_TRUE(eglView->readFrame(image));
        return image;
    }

    engine::EGLView* eglView = nullptr;
};

} // namespace

TEST_F(GameScenePixelTest, RestoredBoardSitsBetweenThePanelsUnderTheScore) {
    setLevelRow(1, 4, 2); // the restored tray: lines of four and a square
    SavedGameFile file;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) file.setCellColor(x, y, y >= 7 && (x + y) % 3 != 0 ? (x % 6) + 1 : 0);
    }
    file.setPiece(1, SavedPiece{"Shape012", 2, "Level002", 4, 1, 1});
    file.setPiece(2, SavedPiece{"Shape023", 3, "Level003", 6, 2, 5});
    file.setPiece(3, SavedPiece{"Shape011", 1, "Level001", 4, 3, 4});
    file.setScore(1234);
    file.setBlockInitTime(3);
    ASSERT_TRUE(file.save(savePath()));
    PUtils::saveGameMaxScore(5678);

    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    run(0.5f);
    const engine::Image image = frame();
    if (std::getenv("YK_KEEP_FRAMES")) saveFrame();

    MapManager* board = MapManager::getInstance();
    const engine::Vec2 lowerLeft = board->getLimitLeftWorldPos();
    const engine::Vec2 upperRight = board->getLimitRightWorldPos();
    engine::Node* top = scene->getLayerJson()->getSubNode("bg1");
    engine::Node* tray = scene->getLayerJson()->getSubNode("bg2");
    // The board is centred across the screen, between the two panels.
    EXPECT_NEAR((lowerLeft.x + upperRight.x) / 2, kWidth / 2, 0.5f);
    EXPECT_NEAR(upperRight.x - lowerLeft.x, 730, 0.5f);
    const float trayTop = tray->getBoundingBox().getMaxY();
    const float panelBottom = top->getBoundingBox().getMinY();
    EXPECT_NEAR((lowerLeft.y + upperRight.y) / 2, (trayTop + panelBottom) / 2, 0.5f);
    EXPECT_GT(lowerLeft.y, trayTop);
    EXPECT_LT(upperRight.y, panelBottom);
    EXPECT_EQ(top->getBoundingBox().getMaxY(), kHeight);
    EXPECT_EQ(tray->getBoundingBox().getMinY(), 0);

    // A restored cell shows its colour at its tile's centre; an empty tile
    // shows the holder's inset.
    BlockSprite* cell = board->getTiledOccupancyedBlockSprite(engine::Vec2(1, 9));
    ASSERT_NE(cell, nullptr);
    const engine::Vec2 filled = board->getCenterWorldPosFromTileCoordinate(engine::Vec2(1, 9));
    const engine::Vec2 empty = board->getCenterWorldPosFromTileCoordinate(engine::Vec2(4, 2));
    EXPECT_FALSE(rgbNear(pixelAt(image, filled.x, filled.y), pixelAt(image, empty.x, empty.y), 30));
    EXPECT_TRUE(rgbNear(pixelAt(image, empty.x, empty.y), engine::Color4B(0x24, 0x2B, 0x4E, 255), 6));

    // The panels are lighter than the background beside them.
    const engine::Color4B panel = pixelAt(image, kWidth / 2, trayTop - 40);
    const engine::Color4B beside = pixelAt(image, 4, trayTop + 6);
    EXPECT_GT(panel.r + panel.g + panel.b, beside.r + beside.g + beside.b + 30);

    // The score is white inside the top panel.
    engine::Label* score = scene->getScoreLabel();
    EXPECT_EQ(score->getString(), "1234");
    const engine::Vec2 scoreCentre = score->getParent()->convertToWorldSpace(score->getPosition());
    EXPECT_GT(scoreCentre.y, panelBottom);
    int white = 0;
    for (int dx = -80; dx <= 80; dx += 2) {
        for (int dy = -30; dy <= 30; dy += 2) {
            white += bool(rgbNear(pixelAt(image, scoreCentre.x + dx, scoreCentre.y + dy),
                                  engine::Color4B(255, 255, 255, 255), 10));
        }
    }
    EXPECT_GT(white, 60);
    EXPECT_EQ(scene->getMaxScoreLabel()->getString(), "5678");
}

TEST_F(GameScenePixelTest, LastFreeTileFilledByARealDropStartsTheGameOverSequence) {
    P002* scene = startOnBoard({{0, 5}}, {{"Shape001", 2, 1}, {"Shape023", 3, 2}});
    ASSERT_NE(scene, nullptr);
    java_side::setProperty("ret.118", "0"); // no interstitial: the dialog follows the animation
    drop(inSlot(1), 0, 5);
    run(0.06f); // the check follows the cells' 0.02 s move onto the board
    EXPECT_FALSE(YKBase::convertToYKBase(scene->getPauseButton())->isEnabled());
    EXPECT_TRUE(engine::KeyValueStore::getInstance()->getBoolForKey("CompGame", false));
    // The share picture is there before the dialog's share button exists.
    const std::string path = files->writablePath() + P002::SHARE_FILE;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    engine::Image share;
    ASSERT_TRUE(share.initWithImageFile(path));
    EXPECT_EQ(share.getWidth(), 768);
    EXPECT_EQ(share.getHeight(), 400);
    if (std::getenv("YK_KEEP_FRAMES")) {
        std::filesystem::copy_file(path, std::string(YK_BINARY_DIR) + "/render-failures/share.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The board greys column by column, from 0.5 s, 0.1 s a column.
    BlockSprite* column0 = MapManager::getInstance()->getTiledOccupancyedBlockSprite(engine::Vec2(0, 3));
    BlockSprite* column9 = MapManager::getInstance()->getTiledOccupancyedBlockSprite(engine::Vec2(9, 3));
    ASSERT_NE(column0, nullptr);
    ASSERT_NE(column9, nullptr);
    run(0.5f);
    EXPECT_TRUE(column0->isGrayEnabled());
    EXPECT_FALSE(column9->isGrayEnabled());
    run(0.9f);
    EXPECT_TRUE(column9->isGrayEnabled());
    EXPECT_EQ(openDialogs(), 0);
    run(0.6f);
    EXPECT_EQ(openDialogs(), 1);
    EXPECT_TRUE(scene->getIsGameOver());
}
