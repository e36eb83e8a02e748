// The flight of a cleared cell: the parabola and the clean state's start.
#include <algorithm>
#include <cmath>

#include "Classes/board/BlockSprite.h"
#include "Classes/board/CleanState.h"
#include "Classes/board/MapManager.h"
#include "Classes/board/ParaMove.h"
#include "PiecesFixture.h"
#include "engine/base/RefPtr.h"

using engine::Vec2;

TEST_F(PiecesTest, TheParabolaRisesFallsTurnsAndShrinksAsDescribed) {
    engine::Node* node = engine::Node::create();
    node->setPosition(Vec2(100, 500));
    scene->addChild(node);
    node->runAction(ParaMove::create(1.0f, 350.0f, 71.57f));
    float highest = 500;
    int steps = 0;
    while (node->getNumberOfRunningActions() > 0 && steps < 200) {
        step();
        ++steps;
        highest = std::max(highest, node->getPosition().y);
    }
    // u runs to 3: 350 * cos(71.57 deg) * 3 to the side, and the fall ends
    // about 727 points below the start after a rise of about 144.
    const double radians = 71.57f * 0.017453292f;
    const float vx = static_cast<float>(350 * std::cos(radians));
    const float vy = static_cast<float>(350 * std::sin(radians));
    EXPECT_NEAR(node->getPosition().x, 100 + vx * 3, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 500 + vy * 3 - 0.5 * 382.8125 * 9, 1e-3);
    EXPECT_NEAR(node->getPosition().x - 100, 332, 1);
    EXPECT_NEAR(node->getPosition().y - 500, -727, 1);
    EXPECT_NEAR(highest - 500, 144, 1);
    // A fixed turn and shrink per step, the scale held at 0.5.
    EXPECT_FLOAT_EQ(node->getRotation(), 15.0f * steps);
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
}

TEST_F(PiecesTest, AParabolaWithoutTargetDoesNothingAndItsCloneFliesTheSame) {
    engine::RefPtr<ParaMove> move(ParaMove::create(1.0f, 350.0f, 60.0f));
    move->update(0.5f); // never started: no target
    engine::RefPtr<ParaMove> copy(move->clone());
    EXPECT_EQ(copy->getDuration(), 1.0f);
    EXPECT_EQ(copy->getSpeed(), 350.0f);
    EXPECT_EQ(copy->getAngle(), 60.0f);
}

TEST_F(PiecesTest, ACleanedCellFliesOnceFromItsFreedTileUpToOneSide) {
    int leftward = 0;
    int rightward = 0;
    for (int i = 0; i < 40; ++i) {
        const Vec2 tile(i % 10, i / 10);
        BlockSprite* cell = scene->fill(tile, 3);
        cell->setCleanState(CleanState::create());
        const Vec2 start = cell->getPosition();
        const float scale = cell->getScale();
        cell->beginClean();
        EXPECT_FALSE(MapManager::getInstance()->getTileIsOccupancyed(tile));
        EXPECT_TRUE(cell->getIsCompletedClean());
        EXPECT_EQ(cell->getLocalZOrder(), 3000);
        EXPECT_FLOAT_EQ(cell->getScale(), scale * 1.3f);

        // A second start changes nothing: a cell flies once.
        cell->beginClean();
        EXPECT_EQ(cell->getNumberOfRunningActions(), 1u);
        EXPECT_FLOAT_EQ(cell->getScale(), scale * 1.3f);

        // The first instant of the flight shows the launch direction.
        engine::Director::getInstance()->step(0.0005f);
        const Vec2 d = cell->getPosition() - start;
        const float degrees = std::atan2(d.y, d.x) * 57.29578f;
        if (degrees < 90) {
            EXPECT_GT(degrees, 63.4f);
            EXPECT_LT(degrees, 71.8f);
            ++rightward;
        } else {
            EXPECT_GT(degrees, 108.2f);
            EXPECT_LT(degrees, 116.6f);
            ++leftward;
        }
    }
    EXPECT_GT(leftward, 5);
    EXPECT_GT(rightward, 5);
    // A clean state without owner has nothing to fly.
    CleanState::create()->beginClean();
}
