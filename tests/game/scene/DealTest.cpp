// The game scene's tray: deal numbering, the seeded shuffle into slots, the
// slide-in, dealing again after the last placement, and restored pieces.
#include <algorithm>
#include <cstdlib>

#include "GameSceneFixture.h"
#include "Classes/board/MapManager.h"
#include "Classes/board/SavedGameFile.h"
#include "Classes/scenes/YKLayerJsonEx.h"

namespace {

// The vector is taken by value, so the caller's order survives. Sorting lets a test check which
// numbers were dealt without knowing the slots the shuffle gave them.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

TEST_F(GameSceneTest, DealsNumberPiecesOneToThreeThenFourToSix) {
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(sorted(trayNumbers()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(scene->getBlockInitTime(), 1);
    // Pieces are disabled while they slide in, so they can't be dropped before this has passed.
    run(1.2f); // the slide-in

    drop(inSlot(1), 0, 0);
    drop(inSlot(2), 2, 0);
    run(0.5f);
    // An emptied slot reads as 0, and the zeros sort to the front.
    EXPECT_EQ(sorted(trayNumbers()), (std::vector<int>{0, 0, 3}));
    drop(inSlot(3), 4, 0);
    // No time runs between the last drop and this check: the new deal is made within the drop
    // itself.
    EXPECT_EQ(sorted(trayNumbers()), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(scene->getBlockInitTime(), 2);
}

TEST_F(GameSceneTest, RestoredCounterOfSevenDealsTwentyTwoToTwentyFour) {
    SavedGameFile file;
    for (int x = 0; x < 10; ++x) {
        // All 100 cells are written, and only (3, 7) gets a colour, which the occupancy check
        // below looks for.
        for (int y = 0; y < 10; ++y) file.setCellColor(x, y, x == 3 && y == 7 ? 5 : 0);
    }
    file.setPiece(2, SavedPiece{"Shape001", 1, "Level001", 1, 2, 4});
    file.setScore(42);
    file.setBlockInitTime(7);
    ASSERT_TRUE(file.save(savePath()));

    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(trayNumbers(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(scene->getBlockInitTime(), 7);
    EXPECT_EQ(scene->getGameScoreNum(), 42);
    EXPECT_EQ(scene->getScoreLabel()->getString(), "42");
    EXPECT_NE(MapManager::getInstance()->getTiledOccupancyedBlockSprite(engine::Vec2(3, 7)), nullptr);
    // A restored piece sits in its slot at once, enabled.
    BlockLayer* restored = inSlot(2);
    EXPECT_EQ(restored->getParent()->convertToWorldSpace(restored->getPosition()), scene->getPointFromIndex(2));

    drop(restored, 0, 0);
    // The restored piece was the only one, so placing it empties the tray and deals. A deal starts
    // at 3 * counter + 1: 3 * 7 + 1 = 22, and the counter then goes to 8.
    EXPECT_EQ(sorted(trayNumbers()), (std::vector<int>{22, 23, 24}));
    EXPECT_EQ(scene->getBlockInitTime(), 8);
}

TEST_F(GameSceneTest, SlotsFollowTheSeededShuffleAndPiecesSlideInFromTheRight) {
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    run(1.2f);
    for (long seed : {1L, 7L, kSeed}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The level rows draw nothing, so the shuffle takes the first numbers.
        std::vector<int> expected{3 * scene->getBlockInitTime() + 1, 3 * scene->getBlockInitTime() + 2,
                                  3 * scene->getBlockInitTime() + 3};
        srand48(seed);
        // This repeats the scene's shuffle and must draw in the same order: first lrand48() % 2
        // for the second entry, then lrand48() % 3 for the third. Seeding again afterwards gives
        // the scene the same two numbers.
        for (size_t i = 1; i < expected.size(); ++i) std::swap(expected[i], expected[lrand48() % (i + 1)]);
        srand48(seed);
        scene->initThreeBlockLayer(0.0f, false);
        EXPECT_EQ(trayNumbers(), expected);
        for (int slot = 1; slot <= 3; ++slot) {
            BlockLayer* piece = inSlot(slot);
            const engine::Vec2 start = piece->getParent()->convertToWorldSpace(piece->getPosition());
            // Right after the deal each piece waits one kWidth to the right of its slot. World
            // points are compared, with a small tolerance for float rounding in the conversion.
            EXPECT_LT(start.distance(scene->getPointFromIndex(slot) + engine::Vec2(kWidth, 0)), 0.01f);
            EXPECT_FALSE(piece->isEnabled());
        }
        run(1.0f);
        for (int slot = 1; slot <= 3; ++slot) {
            BlockLayer* piece = inSlot(slot);
            const engine::Vec2 end = piece->getParent()->convertToWorldSpace(piece->getPosition());
            EXPECT_LT(end.distance(scene->getPointFromIndex(slot)), 0.01f);
            EXPECT_EQ(piece->getSavedPosition(), piece->getPosition());
            EXPECT_TRUE(piece->isEnabled());
        }
        // The deal was called directly and no piece was placed, so these three are taken out of
        // the scene before the next seed deals.
        for (BlockLayer* piece : scene->getBlockVector()) piece->removeFromParent();
    }
}

TEST_F(GameSceneTest, SlotPointsSpreadAcrossTheTrayPanel) {
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    engine::Node* tray = scene->getLayerJson()->getSubNode("bg2");
    const float trayY = tray->getParent()->convertToWorldSpace(tray->getPosition()).y;
    const float y = trayY + 0.3846154f * tray->getContentSize().height;
    // The slots lie at quarters of the 768 wide window: 768 * 1 / 4 = 192, then 384 and 576. An
    // index beyond 3, such as 7, gets the third slot's point.
    EXPECT_EQ(scene->getPointFromIndex(1), engine::Vec2(192, y));
    EXPECT_EQ(scene->getPointFromIndex(2), engine::Vec2(384, y));
    EXPECT_EQ(scene->getPointFromIndex(3), engine::Vec2(576, y));
    EXPECT_EQ(scene->getPointFromIndex(7), engine::Vec2(576, y));
}

TEST_F(GameSceneTest, OnlyTheLastPlacementDealsAndTheNewSoundFollowsAQuarterSecondLater) {
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    run(1.2f);
    drop(inSlot(1), 0, 0);
    drop(inSlot(3), 2, 0);
    run(1.0f);
    // Two of three pieces are placed, and even a full second later the tray holds just the
    // remaining one.
    EXPECT_EQ(scene->getBlockVector().size(), 1u);
    EXPECT_EQ(plays("New.mp3"), 0);

    drop(inSlot(2), 4, 0);
    EXPECT_EQ(scene->getBlockVector().size(), 3u);
    // The two short runs bracket the delay: silent at 0.24 s, played once by 0.28 s.
    run(0.24f);
    EXPECT_EQ(plays("New.mp3"), 0);
    run(0.04f);
    EXPECT_EQ(plays("New.mp3"), 1);
}

TEST_F(GameSceneTest, PlacedPieceLeavesTheTrayAndTheSceneTwoSecondsLater) {
    P002* scene = startScene();
    ASSERT_NE(scene, nullptr);
    run(1.2f);
    // The reference keeps the piece alive after the scene lets go of it, so its parent can still
    // be read.
    engine::RefPtr<BlockLayer> piece(inSlot(1));
    drop(piece.get(), 5, 5);
    // The piece leaves the vector at once, but its node stays in the scene: still there at 1.9 s,
    // gone at 2.1 s.
    EXPECT_EQ(scene->getBlockVector().size(), 2u);
    EXPECT_FALSE(piece->isMoveAble());
    run(1.9f);
    EXPECT_NE(piece->getParent(), nullptr);
    run(0.2f);
    EXPECT_EQ(piece->getParent(), nullptr);
}
