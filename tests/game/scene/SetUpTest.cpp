// The game scene's set-up: its layout and board, the registry, failed
// set-ups, the banner in normal play and saved pieces that cannot be rebuilt.
#include "GameSceneFixture.h"
#include "Classes/app/GameScale.h"
#include "Classes/scenes/GameState.h"
#include "Classes/board/MapManager.h"
#include "Classes/scenes/PLoader.h"
#include "Classes/stats/PUtils.h"
#include "Classes/board/TiledMap.h"
#include "bridge/YKUtils.h"
#include "framework/nodes/YKSprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/JavaStandIn.h"

namespace {

// Checks the game scene right after it is built, the ways building it fails, and what is left once
// it is destroyed. Most tests start the scene through the fixture and compare its nodes with the
// window size or with MapManager, a singleton that has to name the same board as the scene. Bridge
// requests are judged by how their lines begin, and panels by their boxes in world space, because
// the layout can be scaled. State outside the scene, such as the layout scale or the stored best
// score, has to be set before the scene is started.
bool hasPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines) {
        if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// The node's content rectangle in world space (no rotation).
engine::Rect worldBox(engine::Node* node) {
    // Converting both corners, instead of adding the content size to one, brings in each scale
    // between the node and the world: under a layout scale of 0.8, a node 100 high gives a box 80
    // high.
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high =
        node->convertToWorldSpace(engine::Vec2(node->getContentSize().width, node->getContentSize().height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

} // namespace

TEST_F(GameSceneTest, RegistryBuildsTheGameSceneForGameNumberTwo) {
    PLoader* loader = PLoader::getLoader(kGameNumberGame);
    ASSERT_NE(loader, nullptr);
    int marker = 0;
    engine::Node* node = loader->getCreateSceneSelector()(&marker);
    auto* built = dynamic_cast<P002*>(node);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getGameNumber(), kGameNumberGame);
    EXPECT_EQ(built->getGameName(), "P002SelectPet");
    // Nothing is asserted about the loading function; the call only has to return normally.
    loader->getAsyncLoadSceneSelector()();
}

TEST_F(GameSceneTest, LayoutPanelsAndBoardArePlacedByTheVisibleArea) {
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    YKLayerJsonEx* layout = scene->getLayerJson();
    EXPECT_EQ(layout->getParent(), scene);
    engine::Node* tray = layout->getSubNode("bg2");
    EXPECT_EQ(tray->getLocalZOrder(), P002::TRAY_PANEL_Z);
    // A position is given in the parent's space, so the parent does the conversion. The tray hangs
    // on the middle of the bottom edge, the top panel on the middle of the top edge.
    EXPECT_EQ(tray->getParent()->convertToWorldSpace(tray->getPosition()), engine::Vec2(kWidth / 2, 0));
    engine::Node* top = layout->getSubNode("bg1");
    EXPECT_EQ(top->getParent()->convertToWorldSpace(top->getPosition()), engine::Vec2(kWidth / 2, kHeight));
    EXPECT_FLOAT_EQ(layout->getSubNode("bg")->getScale(), 1.0f);

    TiledMap* board = scene->getGameTiledMap();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getParent(), layout);
    EXPECT_EQ(board->getLocalZOrder(), P002::BOARD_Z);
    // The same object is required, not merely an equal one: code that asks the facade has to see
    // the board this scene shows.
    EXPECT_EQ(MapManager::getInstance()->getBoardMap(), board);
    YKSprite* holder = scene->getBoardHolder();
    EXPECT_EQ(holder->getPosition(), board->getPosition());
    EXPECT_EQ(holder->getLocalZOrder(), P002::BOARD_HOLDER_Z);
    EXPECT_EQ(scene->getScoreLabel()->getString(), "0");
}

TEST_F(GameSceneTest, MissingLayoutOrRequiredNodeFailsTheSetUp) {
    const std::string resources = std::string(YK_RESOURCES_DIR) + "/";
    const std::string data = std::string(YK_TEST_DATA_DIR) + "/gamescene/";
    struct Case {
        const char* name;
        std::vector<std::string> searchPaths;
    };
    // The first case finds no layout at all. The second puts its own data ahead of the real
    // resources, so order matters: the layout there wins, and the other files still come from the
    // normal place.
    for (const Case& c :
         {Case{"no layout", {data + "empty/"}}, Case{"no score label", {data + "nodeless/", resources}}}) {
        SCOPED_TRACE(c.name);
        engine::FileUtils::getInstance()->setSearchPaths(c.searchPaths);
        EXPECT_EQ(P002::createSceneNode(nullptr), nullptr);
    }
}

TEST_F(GameSceneTest, BannerIsAskedForInNormalPlayOnly) {
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    // Taking the requests also uses them up, so the second check sees only what the direct call
    // below adds, not the banner asked for at the start.
    EXPECT_TRUE(hasPrefix(takeRequests(), "void 12 "));
    scene->setGameState(nullptr);
    scene->showGameAds();
    EXPECT_FALSE(hasPrefix(takeRequests(), "void 12 "));
}

TEST_F(GameSceneTest, SavedPiecesThatCannotBeRebuiltAreSkipped) {
    P002* scene = startOnBoard({{5, 6}}, {});
    ASSERT_NE(scene, nullptr);
    // The start has already dealt pieces, so the checks compare with this count and not with zero.
    const size_t dealt = scene->getBlockVector().size();
    // The first four strings each spoil one part of the valid form used at the end: an unknown
    // shape, an unknown level, a missing last field and a letter in place of a number.
    for (const char* description : {"Shape999,1,Level001,1,2", "Shape001,1,Level999,1,2", "Shape001,1,Level001,1",
                                    "Shape001,x,Level001,1,2", ""}) {
        SCOPED_TRACE(description);
        scene->initBlockLayerFromPList(description, 3, 2);
        EXPECT_EQ(scene->getBlockVector().size(), dealt);
    }
    // The description is valid here, so only the colour can cause the refusal.
    for (int color : {0, 7, -1}) {
        scene->initBlockLayerFromPList("Shape001,1,Level001,1,2", color, 2);
        EXPECT_EQ(scene->getBlockVector().size(), dealt);
    }
    scene->initBlockLayerFromPList(nullptr, 3, 2);
    EXPECT_EQ(scene->getBlockVector().size(), dealt);
    // The counter-check: with the same slot and a good description a piece is added, so the
    // refusals above came from the bad input and not from a slot that takes nothing.
    scene->initBlockLayerFromPList("Shape001,1,Level001,1,2", 3, 2);
    EXPECT_EQ(scene->getBlockVector().size(), dealt + 1);
}

TEST_F(GameSceneTest, AlternativeHeaderPutsTheBestScoreAndTheScoreIntoTheTopLayer) {
    PUtils::saveGameMaxScore(321);
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    engine::Label* layoutScore = scene->getScoreLabel();
    scene->initLabel();
    engine::Label* score = scene->getScoreLabel();
    // If initLabel kept the layout's label, the checks below would be looking at the wrong node.
    ASSERT_NE(score, layoutScore);
    EXPECT_EQ(score->getParent(), scene->getTopLayer());
    EXPECT_EQ(score->getString(), "0");
    EXPECT_EQ(score->getAnchorPoint(), engine::Vec2(0.5f, 1));
    bool bestShown = false;
    // The best score is looked for by its text, exactly two levels below the top layer; nodes that
    // are not labels cast to null and are passed over.
    for (engine::Node* child : scene->getTopLayer()->getChildren()) {
        for (engine::Node* inner : child->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(inner);
            bestShown = bestShown || (label && label->getString() == "321");
        }
    }
    EXPECT_TRUE(bestShown);
}

TEST_F(GameSceneTest, SceneThatGoesLeavesTheBoardFacadeWithoutABoard) {
    ASSERT_NE(startScene(), nullptr);
    ASSERT_EQ(MapManager::getInstance()->getBoardMap(), game->getGameTiledMap());
    game->removeFromParent();
    game = nullptr;
    // Clearing the pool drops references that are still pending, so the scene is destroyed here
    // and not at some later frame.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(MapManager::getInstance()->getBoardMap(), nullptr);
    EXPECT_EQ(MapManager::getInstance()->getBoardGrid(), nullptr);
}

TEST_F(GameSceneTest, ScaledLayoutStillHangsThePanelsOnTheScreenEdgesAndCentresTheBoard) {
    // This scale is global and is needed only while the scene is built. It goes back to 1 before
    // the first assertion, so a failing test cannot hand 0.8 to the next one.
    TO_SCALE_HEIGHT = 0.8f;
    P002* scene = startScene();
    TO_SCALE_HEIGHT = 1.0f;
    ASSERT_NE(scene, nullptr);
    YKLayerJsonEx* layout = scene->getLayerJson();
    EXPECT_FLOAT_EQ(layout->getScale(), 0.8f);
    // The background keeps its own pixel size inside the scaled layout.
    EXPECT_FLOAT_EQ(layout->getSubNode("bg")->getScale(), 1.25f);
    engine::Node* top = layout->getSubNode("bg1");
    engine::Node* tray = layout->getSubNode("bg2");
    const engine::Rect topBox = worldBox(top);
    const engine::Rect trayBox = worldBox(tray);
    EXPECT_NEAR(topBox.getMaxY(), kHeight, 0.01f);
    EXPECT_NEAR(trayBox.getMinY(), 0, 0.01f);
    MapManager* board = MapManager::getInstance();
    const float boardMid = (board->getLimitLeftWorldPos().y + board->getLimitRightWorldPos().y) / 2;
    // The board is centred in the gap between the panels, from the tray's upper edge to the top
    // panel's lower edge, not in the window.
    EXPECT_NEAR(boardMid, (topBox.getMinY() + trayBox.getMaxY()) / 2, 0.01f);
    EXPECT_NEAR(board->getLimitRightWorldPos().x - board->getLimitLeftWorldPos().x, 730 * 0.8f, 0.01f);
    EXPECT_NEAR(scene->getPointFromIndex(2).y, trayBox.getMinY() + 0.3846154f * trayBox.size.height, 0.01f);
}

TEST_F(GameSceneTest, SoundIconShowsTheStoredEffectsMute) {
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    YKSprite* icon = YKSprite::create(P002::SOUND_ON_ICON, true);
    ASSERT_NE(icon, nullptr);
    // The icon starts as the "on" picture, so muting first forces a real change and the second
    // round has to change it back.
    for (bool muted : {true, false}) {
        YKUtils::setIsEffectMute(muted);
        scene->refreshSound(icon);
        EXPECT_EQ(std::string(icon->getSpriteFileName()), muted ? P002::SOUND_OFF_ICON : P002::SOUND_ON_ICON);
    }
    // A missing icon has to be tolerated; the call only needs to return.
    scene->refreshSound(nullptr);
}
