// The tutorial steps in the real game scene, driven with real touches: the
// chain of the three steps with its delays, the prepared boards, the hand
// over to normal play, a restart during step three, and the pause button.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/board/BlockSprite.h"
#include "GameSceneFixture.h"
#include "Classes/scenes/GameState.h"
#include "Classes/scenes/GuideLayer.h"
#include "Classes/board/MapManager.h"
#include "Classes/stats/PUtils.h"
#include "Classes/analytics/QuillwickHelper.h"
#include "Classes/dialogs/SettingDialog.h"
#include "engine/nodes/Label.h"
#include "engine/platform/KeyValueStore.h"

namespace {

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class TutorialTest : public GameSceneTest {
protected:
    // The tutorial with the steps before `step` done.
    void beginAtStep(int step) {
        auto* store = engine::KeyValueStore::getInstance();
        for (int i = 1; i <= 3; ++i) store->setBoolForKey(("noviceComplete" + std::to_string(i)).c_str(), i < step);
        store->flush();
    }
    int stateType() const { return game->getGameState() ? game->getGameState()->getGameStateType() : -1; }
    BlockLayer* guidedPiece() const { return game->getGameState() ? game->getGameState()->getGuidedPiece() : nullptr; }
    GuideLayer* guideLayer() const { return game->getGameState() ? game->getGameState()->getGuideLayer() : nullptr; }
    // Frames until the step is stored as done; false after a second.
    bool runUntilStepDone(int step) {
        for (int i = 0; i < 50; ++i) {
            if (PUtils::isNoviceCompleted(step)) return true;
            run(kFrame);
        }
        return PUtils::isNoviceCompleted(step);
    }
    static int pointsPerCell() { return PUtils::getFontsTemplateInitValue("fid_put_block_one_score"); }
    static bool occupied(int x, int y) { return MapManager::getInstance()->getTileIsOccupancyed(engine::Vec2(x, y)); }
    static int cellColor(int x, int y) {
        BlockSprite* cell = MapManager::getInstance()->getTiledOccupancyedBlockSprite(engine::Vec2(x, y));
        return cell ? cell->getBlockColor() : 0;
    }
    static int occupiedCount() {
        int n = 0;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) n += occupied(x, y) ? 1 : 0;
        }
        return n;
    }
    // Taps the scene's pause button with a real touch.
    void tapPause() {
        engine::Node* pause = game->getPauseButton();
        const engine::Size& size = pause->getContentSize();
        const engine::Vec2 centre = pause->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        clock.advance(1000);
        down(0, centre.x, centre.y);
        up(0, centre.x, centre.y);
        run(0.5f);
    }
    bool pauseDialogOpen() const {
        for (engine::Node* child : game->getChildren()) {
            if (dynamic_cast<SettingDialog*>(child)) return true;
        }
        return false;
    }
};

TEST_F(TutorialTest, StepsFollowEachOtherWithTheirDelaysAndEndInNormalPlay) {
    beginAtStep(1);
    ASSERT_NE(startScene(), nullptr);

    // Step one: its board, its piece in the middle slot, the overlay.
    ASSERT_EQ(stateType(), 1);
    ASSERT_NE(guidedPiece(), nullptr);
    EXPECT_NE(guideLayer(), nullptr);
    EXPECT_TRUE(game->getBlockVector().empty());
    EXPECT_EQ(guidedPiece()->getParent()->convertToWorldSpace(guidedPiece()->getPosition()),
              game->getPointFromIndex(2));
    for (int x : {0, 1, 2, 8, 9}) EXPECT_TRUE(occupied(x, 5)) << x;
    EXPECT_EQ(occupiedCount(), 5);
    EXPECT_EQ(game->getGameScoreNum(), 5 * pointsPerCell());
    run(0.5f);
    drop(guidedPiece(), 5, 5);
    ASSERT_TRUE(runUntilStepDone(1));
    EXPECT_EQ(guideLayer(), nullptr); // the overlay goes at once
    run(0.44f);
    EXPECT_EQ(stateType(), 1);
    run(0.1f); // 0.5 s after the completion
    ASSERT_EQ(stateType(), 2);
    // The score went to 0 and then to the points of the new board's cells.
    EXPECT_EQ(game->getGameScoreNum(), 5 * pointsPerCell());

    // Step two: its board at once, its piece and overlay 0.6 s later.
    for (int y : {0, 1, 2, 8, 9}) EXPECT_TRUE(occupied(5, y)) << y;
    EXPECT_EQ(occupiedCount(), 5);
    EXPECT_EQ(guidedPiece(), nullptr);
    run(0.54f);
    EXPECT_EQ(guidedPiece(), nullptr);
    run(0.1f);
    ASSERT_NE(guidedPiece(), nullptr);
    EXPECT_NE(guideLayer(), nullptr);
    EXPECT_EQ(game->getScoreLabel()->getString(), std::to_string(5 * pointsPerCell())); // count-ups done
    EXPECT_EQ(guideLayer()->getTargetHole()->getRotation(), 90.0f);                     // step two turns the target
    drop(guidedPiece(), 5, 5);
    ASSERT_TRUE(runUntilStepDone(2));
    run(0.44f);
    EXPECT_EQ(stateType(), 2);
    run(0.1f);
    ASSERT_EQ(stateType(), 3);

    // Step three: its piece at once, without overlay; normal play at once.
    ASSERT_NE(guidedPiece(), nullptr);
    EXPECT_EQ(guideLayer(), nullptr);
    EXPECT_EQ(occupiedCount(), 25);
    drop(guidedPiece(), 5, 4);
    ASSERT_TRUE(runUntilStepDone(3));
    run(kFrame);
    ASSERT_EQ(stateType(), 0);
    EXPECT_EQ(guidedPiece(), nullptr);

    // Normal play goes on from the step-three board with pieces 1 to 3.
    EXPECT_EQ(sorted(trayNumbers()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game->getBlockInitTime(), 1);
    EXPECT_EQ(PUtils::getGameTimeNumber(), 1);
    run(1.0f); // the flying cells are gone
    EXPECT_EQ(occupiedCount(), 4);
    for (auto [x, y] : {std::pair{0, 9}, {1, 9}, {8, 9}, {9, 9}}) EXPECT_TRUE(occupied(x, y)) << x << "," << y;
}

TEST_F(TutorialTest, PreparedBoardKeepsFreeBlocksAndColoursTiles) {
    beginAtStep(1);
    ASSERT_NE(startScene(), nullptr);
    game->getGameState()->initNoviceNode(YK_TEST_DATA_DIR "/tutorial/ids.tmx");

    // Row 0 reads 0 7 1 2 3 4 5 6 7 0; one more cell of colour 3 at (9, 9).
    EXPECT_FALSE(occupied(0, 0));
    EXPECT_FALSE(occupied(9, 0));
    for (int x : {1, 8}) {
        EXPECT_TRUE(occupied(x, 0)) << x;
        EXPECT_EQ(MapManager::getInstance()->getTiledOccupancyedBlockSprite(engine::Vec2(x, 0)), nullptr) << x;
    }
    for (int x = 2; x <= 7; ++x) EXPECT_EQ(cellColor(x, 0), x - 1) << x;
    EXPECT_EQ(cellColor(9, 9), 3);
    EXPECT_EQ(occupiedCount(), 9); // the step-one board is gone
    EXPECT_EQ(game->getGameScoreNum(), 7 * pointsPerCell());
    EXPECT_EQ(game->getScoreLabel()->getString(), std::to_string(7 * pointsPerCell()));
}

TEST_F(TutorialTest, RestartDuringStepThreeCountsOneGameAndOneDeal) {
    beginAtStep(3);
    ASSERT_NE(startScene(), nullptr);
    ASSERT_EQ(stateType(), 3);
    EXPECT_EQ(PUtils::getGameTimeNumber(), 0);

    game->resetGame(true);
    run(kFrame);
    EXPECT_EQ(stateType(), 0);
    EXPECT_TRUE(PUtils::isNoviceCompleted(3));
    EXPECT_EQ(guidedPiece(), nullptr);
    EXPECT_EQ(PUtils::getGameTimeNumber(), 1);
    EXPECT_EQ(sorted(trayNumbers()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game->getBlockInitTime(), 1);

    // One "levelStart": the events up to a marker sent afterwards.
    QuillwickHelper::trackSingleEvent("marker");
    std::vector<std::string> events;
    for (size_t n = 1; events.empty() || events.back() != "marker"; ++n) {
        events = tracking->waitForEvents(n);
        ASSERT_EQ(events.size(), n);
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "levelStart"), 1);
}

TEST_F(TutorialTest, PauseButtonWorksFromStepThreeOnly) {
    for (int step : {1, 2, 3}) {
        beginAtStep(step);
        ASSERT_NE(startScene(), nullptr);
        ASSERT_EQ(stateType(), step);
        tapPause();
        EXPECT_EQ(pauseDialogOpen(), step == 3) << "step " << step;
        game->removeFromParent();
        game = nullptr;
    }
}

} // namespace
