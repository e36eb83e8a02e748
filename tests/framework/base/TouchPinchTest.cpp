/*
 * Checks zooming, rotating and pivot placement with two fingers on one node. Finger 0 stays at
 * (200, 200) while finger 1 moves, so each expected value follows from finger 1 alone. A pinch
 * needs moves that only record a starting distance or angle before later ones change the node,
 * which is why the tests send moves that seem to do nothing. Lifting or cancelling the second
 * finger ends the pinch, and a finger put down afterwards does not resume it.
 */
#include "FrameworkFixture.h"

#include <cmath>

#include "engine/base/Log.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// A 400x400 node at (100, 100), finger 0 held at (200, 200) and finger 1 put
// down at `second`.
class PinchTest : public FrameworkTest {
protected:
    YKTestNode* pinchNode(bool zoom, bool rotate, bool pivot = false) {
        YKTestNode* node = addNode(Vec2(100, 100), nullptr, Size(400, 400));
        if (zoom) node->setZoomAble(true, pivot);
        if (rotate) node->setRotateAble(true, pivot);
        recordClicks(node, false);
        return node;
    }
    void fingers(const Vec2& second) {
        down(0, 200, 200);
        down(1, second.x, second.y);
    }
};

struct ZoomCase {
    const char* name;
    float scaleX, scaleY;
    float from, to; // finger distances of the two moves
    float expectedX, expectedY;
};
// Test names and failures show the case by its name.
void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.name; }

class ZoomTest : public PinchTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomTest, TheScaleFollowsTheChangeOfFingerDistance) {
    const ZoomCase& c = GetParam();
    YKTestNode* node = pinchNode(true, false);
    // At scale 0.55 the node reaches 110 points either side of x = 100, from -10 to 210, which
    // still holds the finger at 200. Anchored at its corner, the flipped node would lie left of x
    // = 100 and miss it.
    node->setAnchorPoint(Vec2(0.5f, 0.5f)); // the first finger stays on it at every scale
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    fingers(Vec2(250, 200));
    move(1, 200 + c.from, 200); // the first move only records the distance
    EXPECT_EQ(node->getScaleX(), c.scaleX);
    move(1, 200 + c.to, 200);
    EXPECT_FLOAT_EQ(node->getScaleX(), c.expectedX);
    EXPECT_FLOAT_EQ(node->getScaleY(), c.expectedY);
    up(1, 200 + c.to, 200);
    up(0, 200, 200);
    EXPECT_TRUE(takeCalls().empty()); // a pinch is never a click
}

// The scale changes by twice the change in distance over the window size: 2 * 50 / 768 is about
// 0.13, so 1 becomes 1.13 or 0.87.
constexpr float kGrow = 1.0f + 100.0f / 768.0f;   // 100 -> 150 points on a 768-point window
constexpr float kShrink = 1.0f - 100.0f / 768.0f; // 150 -> 100

// The limits 0.5 and 2 apply to the size of the scale, so a flipped node stops at -0.5 and keeps
// its sign. Uneven scales keep their ratio: 0.8 grows to 0.8 * 1.13.
INSTANTIATE_TEST_SUITE_P(Cases, ZoomTest,
                         ::testing::Values(ZoomCase{"Grow", 1, 1, 100, 150, kGrow, kGrow},
                                           ZoomCase{"StopsAtLargest", 1.9f, 1.9f, 100, 150, 2.0f, 2.0f},
                                           ZoomCase{"FlippedStopsAtSmallest", -0.55f, 0.55f, 150, 100, -0.5f, 0.5f},
                                           ZoomCase{"UnevenScales", 1.0f, 0.8f, 100, 150, kGrow, 0.8f * kGrow},
                                           ZoomCase{"Shrink", 1, 1, 150, 100, kShrink, kShrink}),
                         [](const ::testing::TestParamInfo<ZoomCase>& info) { return std::string(info.param.name); });

// Node rotation runs clockwise and is kept within one turn, so 45 degrees anticlockwise reads 315.
// The last move drops the angle from 90 to 0, which turns the node 90 clockwise: 315 + 90 = 405,
// read as 45.
TEST_F(PinchTest, RotationFollowsTheAngleBetweenTheFingers) {
    YKTestNode* node = pinchNode(false, true);
    fingers(Vec2(300, 200));
    move(1, 300, 200); // distance recorded
    move(1, 300, 300); // angle 45 recorded
    EXPECT_EQ(node->getRotation(), 0);
    move(1, 200, 300); // angle 90: turned 45 degrees anticlockwise
    EXPECT_FLOAT_EQ(node->getRotation(), 315);
    move(1, 200, 200); // on top of the first finger: angle 0, not NaN
    EXPECT_FALSE(std::isnan(node->getRotation()));
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
    up(1, 200, 200);
    up(0, 200, 200);
}

// The fingers' middle is (250, 250), which is 150 points into a node 400 wide whose corner is at
// 100. The anchor becomes 150 / 400, and the position moves to (250, 250) to make up for it, so
// the corner stays where it was on screen.
TEST_F(PinchTest, ThePivotMovesToTheFingersWithoutAJump) {
    YKTestNode* node = pinchNode(true, false, true);
    const Vec2 corner = node->convertToWorldSpace(Vec2(0, 0));
    fingers(Vec2(300, 300));
    EXPECT_FLOAT_EQ(node->getAnchorPoint().x, 150.0f / 400);
    EXPECT_FLOAT_EQ(node->getAnchorPoint().y, 150.0f / 400);
    EXPECT_EQ(node->getPosition(), Vec2(250, 250));
    const Vec2 after = node->convertToWorldSpace(Vec2(0, 0));
    EXPECT_FLOAT_EQ(after.x, corner.x);
    EXPECT_FLOAT_EQ(after.y, corner.y);
    up(1, 300, 300);
    up(0, 200, 200);
}

TEST_F(PinchTest, AThirdFingerDoesNotPinchAfterTheSecondLifts) {
    YKTestNode* node = pinchNode(true, false);
    fingers(Vec2(300, 200));
    up(1, 300, 200);
    down(2, 300, 200);
    move(2, 300, 200);
    // With a live pinch, 100 more points of distance would change the scale.
    move(2, 400, 200);
    EXPECT_EQ(node->getScaleX(), 1);
    up(2, 400, 200);
    up(0, 200, 200);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(PinchTest, ACancelledSecondFingerStopsThePinch) {
    YKTestNode* node = pinchNode(true, false);
    fingers(Vec2(300, 200));
    move(1, 300, 200);
    LogCapture log;
    cancel(1, 300, 200);
    EXPECT_TRUE(log.contains("touchesCancelled: touches cancelled"));
    // The same finger id comes back at the same place, so only leftover pinch state could make the
    // next moves zoom.
    down(1, 300, 200);
    move(1, 300, 200);
    move(1, 400, 200);
    EXPECT_EQ(node->getScaleX(), 1);
    up(1, 400, 200);
    up(0, 200, 200);
}

} // namespace
