/*
 * Drives drags on a framework test node and checks where the node ends up, which hooks fire and
 * how a touch event describes the finger's path. The node tests send down, move and up through the
 * fixture, then read the node's position, a captured event or the names its hooks pushed into the
 * shared call list. Taking that list also empties it, so each check sees just what happened since
 * the one before. The drag-out table needs no node: it fills an event's offsets by hand and asks
 * it directly.
 */
#include "FrameworkFixture.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

struct DragCase {
    const char* name;
    // An empty Rect() sets no limit: the Free row ends at (350, -20). A real one clamps the node's
    // position, not the finger's.
    Rect bounds;
    bool horizontal, vertical, relative;
    Vec2 end; // the finger goes from (150, 150) via (100, 120) to here
    Vec2 expected;
};
// Test names and failures show the case by its name.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragTest : public FrameworkTest, public ::testing::WithParamInterface<DragCase> {};

// The node starts at (100, 100) and moves by the finger's total offset on each enabled axis. In
// the Free row the finger ends (250, -120) from where it went down, so the node ends at (350,
// -20); a disabled axis keeps its 100.
TEST_P(DragTest, TheNodeFollowsTheFingerWithinItsBounds) {
    const DragCase& c = GetParam();
    YKTestNode* node = addNode(Vec2(100, 100));
    node->setMoveAble(true);
    node->setMoveAbleRect(c.bounds);
    node->setHorizontalMove(c.horizontal);
    node->setVerticalMove(c.vertical);
    node->setRelativeMove(c.relative);
    down(0, 150, 150);
    move(0, 100, 120);
    move(0, c.end.x, c.end.y);
    up(0, c.end.x, c.end.y);
    EXPECT_EQ(node->getPosition(), c.expected);
}

// The last argument turns each row's name into the test's name, so names must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragTest,
    ::testing::Values(
        DragCase{"Free", Rect(), true, true, true, Vec2(400, 30), Vec2(350, -20)},
        DragCase{"FarLowerLeftInBounds", Rect(0, 0, 100, 50), true, true, true, Vec2(-500, -500), Vec2(0, 0)},
        DragCase{"FarUpperRightInBounds", Rect(0, 0, 100, 50), true, true, true, Vec2(900, 900), Vec2(100, 50)},
        DragCase{"NotRelative", Rect(), true, true, false, Vec2(160, 170), Vec2(110, 120)},
        DragCase{"VerticalOnlyNotRelative", Rect(), false, true, false, Vec2(400, 170), Vec2(100, 120)},
        DragCase{"HorizontalOnly", Rect(), true, false, true, Vec2(400, 10), Vec2(350, 100)}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// The refused 20 points are not made up later: once moves are allowed again, the step from 170 to
// 180 adds only its own 10, giving x = 110 and not 130.
TEST_F(FrameworkTest, ARefusedMoveLosesItsDeltaAndSkipsTheMovingHook) {
    YKTestNode* node = addNode(Vec2(100, 100));
    int moving = 0;
    bool refuse = true;
    node->setOnMoving([&](Node*, YKTouchEvent*) { ++moving; });
    node->setOnWillMoveTo([&](Node*, YKTouchEvent*) { return !refuse; });
    down(0, 150, 150);
    move(0, 170, 150);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    EXPECT_EQ(moving, 0);
    refuse = false;
    move(0, 180, 150);
    EXPECT_EQ(node->getPosition(), Vec2(110, 100));
    EXPECT_EQ(moving, 1);
    up(0, 180, 150);
}

TEST_F(FrameworkTest, ADragEndsWithMoveEndedAndNoClick) {
    YKTestNode* node = addNode(Vec2(100, 100));
    recordClicks(node, false);
    recordHooks(node);
    node->setOnMoveEnded([this](Node*, YKTouchEvent*) { calls.push_back("moveEnded"); });
    down(0, 150, 150);
    // Two points of travel still count as a click, while the 40 points of the second touch make a
    // drag, which reports moveEnded in place of the click.
    move(0, 152, 150);
    up(0, 152, 150);
    EXPECT_EQ(takeCalls(), (Calls{"click", "ended"})); // still a click: no move ended
    down(0, 150, 150);
    move(0, 190, 150);
    up(0, 190, 150);
    EXPECT_EQ(takeCalls(), (Calls{"moveEnded", "ended"}));
}

TEST_F(FrameworkTest, TheTurnPointIsWhereTheDragLastChangedDirection) {
    YKTestNode* node = addNode(Vec2(100, 100), nullptr, Size(600, 600));
    YKTouchEvent seen;
    // Copies the event inside the hook, so its values can be checked after the move has been
    // handled.
    node->setOnMoving([&](Node*, YKTouchEvent* e) { seen = *e; });
    down(0, 150, 150);
    move(0, 200, 150); // right
    move(0, 260, 150); // right
    move(0, 230, 150); // back by 30: turned at (260, 150)
    move(0, 200, 150);
    // Measured from the turn at x = 260, not from the start at 150: 200 - 260 = -60, and the next
    // step gives 190 - 260 = -70.
    EXPECT_FLOAT_EQ(seen.turnOffsetWorldX, -60);
    move(0, 190, 150); // a small step back keeps the direction
    EXPECT_FLOAT_EQ(seen.turnOffsetWorldX, -70);
    up(0, 190, 150);
}

struct DragOutCase {
    const char* name;
    float offsetX, offsetY, maxX, maxY;
    bool left, right, up, down, out;
};
// Test names and failures show the case by its name.
void PrintTo(const DragOutCase& c, std::ostream* os) { *os << c.name; }

class DragOutTest : public ::testing::TestWithParam<DragOutCase> {};

// A drag out must be long enough, stay near its axis and be steep enough. Left passes with 60 over
// the distance 50 and slope 60 / 10 = 6. TooShort has only 40, WanderedAcross once strayed 45
// sideways against 40 allowed although it came back to 10, and TooFlat has slope 60 / 35 = 1.7,
// under 2.
TEST_P(DragOutTest, DragOutTestsCompareOffsetsMaximaAndSlope) {
    const DragOutCase& c = GetParam();
    YKTouchEvent e;
    e.offsetWorldX = c.offsetX;
    e.offsetWorldY = c.offsetY;
    e.maxOffsetWorldX = c.maxX;
    e.maxOffsetWorldY = c.maxY;
    // along 80, across 40 (slope 2), distance 50
    EXPECT_EQ(e.isDragOutLeft(80, 40, 50), c.left);
    EXPECT_EQ(e.isDragOutRight(80, 40, 50), c.right);
    EXPECT_EQ(e.isDragOutLeftRight(80, 40, 50), c.left || c.right);
    EXPECT_EQ(e.isDragOutUp(80, 40, 50), c.up);
    EXPECT_EQ(e.isDragOutDown(80, 40, 50), c.down);
    EXPECT_EQ(e.isDragOutUpDown(80, 40, 50), c.up || c.down);
    EXPECT_EQ(e.isDragOut(80, 40, 50), c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragOutTest,
    ::testing::Values(DragOutCase{"Left", -60, 10, 60, 10, true, false, false, false, true},
                      DragOutCase{"Right", 60, -10, 60, 10, false, true, false, false, true},
                      DragOutCase{"TooShort", 40, 0, 40, 0, false, false, false, false, false},
                      DragOutCase{"WanderedAcross", 60, 10, 60, 45, false, false, false, false, false},
                      DragOutCase{"TooFlat", 60, 35, 60, 35, false, false, false, false, false},
                      DragOutCase{"Up", 5, 80, 5, 80, false, false, true, false, true},
                      DragOutCase{"Down", 0, -80, 0, 80, false, false, false, true, true}),
    [](const ::testing::TestParamInfo<DragOutCase>& info) { return std::string(info.param.name); });

} // namespace
