/*
 * Checks how a framework node turns finger movements into clicks, double clicks, drags and
 * cancels, and which nodes may take a touch at all. A test places nodes on the running scene, sets
 * callbacks that append names to a shared list, drives fingers over them, and compares the list in
 * order; takeCalls empties it between phases. Time comes from a manual clock that moves only when
 * a test moves it, so click intervals are exact. Framework nodes also share one global id for the
 * finger in use, which must be back at -1 once a touch is over.
 */
#include "FrameworkFixture.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Where the finger goes from its starting point, and whether lifting it there still counts as a
// click.
struct ToleranceCase {
    const char* name;
    float dx, dy;
    bool click;
};
// Test names and failures show the case by its name.
void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << c.name; }

class ToleranceTest : public FrameworkTest, public ::testing::WithParamInterface<ToleranceCase> {};

// The limit applies to each axis separately and excludes 15 itself. A move of (14, -14) is almost
// 20 points long and still clicks, while (15, 0) does not.
TEST_P(ToleranceTest, ATapStaysAClickWithinFifteenPoints) {
    const ToleranceCase& c = GetParam();
    YKTestNode* node = addNode(Vec2(100, 100));
    recordClicks(node, false);
    recordHooks(node);
    node->setOnMoveEnded([this](Node*, YKTouchEvent*) { calls.push_back("moveEnded"); });
    // With dragging off, a finger that leaves the tolerance moves nothing, so "moveEnded" is not
    // expected even though its callback is set.
    node->setMoveAble(false); // the callback turned dragging on

    down(0, 150, 150);
    // Grey and an opacity of 200 are the press look of a node with no settings of its own.
    EXPECT_EQ(node->getColor(), Color3B::GRAY);
    EXPECT_EQ(node->getOpacity(), 200);
    move(0, 150 + c.dx, 150 + c.dy);
    // The press look goes as soon as the finger leaves the tolerance.
    EXPECT_EQ(node->getColor() == Color3B::GRAY, c.click);
    up(0, 150 + c.dx, 150 + c.dy);
    // The ended hook runs whether or not there was a click, and after the click when there was
    // one.
    EXPECT_EQ(takeCalls(), c.click ? (Calls{"click", "ended"}) : (Calls{"ended"}));
    EXPECT_EQ(node->getColor(), Color3B::WHITE);
    EXPECT_EQ(node->getOpacity(), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToleranceTest,
    ::testing::Values(ToleranceCase{"Still", 0, 0, true}, ToleranceCase{"FourteenBothWays", 14, -14, true},
                      ToleranceCase{"FifteenRight", 15, 0, false}, ToleranceCase{"FifteenDown", 0, -15, false},
                      ToleranceCase{"FifteenLeft", -15, 0, false}),
    [](const ::testing::TestParamInfo<ToleranceCase>& info) { return std::string(info.param.name); });

// A series of taps on one node, described by the pauses between them.
struct DoubleClickCase {
    const char* name;
    std::vector<double> gapsMs; // before each tap after the first; negative sets the clock back
    // Whether a double click callback is set; without one, quick taps are expected as separate
    // clicks.
    bool doubleCallback;
    Calls expected;
};
// Test names and failures show the case by its name.
void PrintTo(const DoubleClickCase& c, std::ostream* os) { *os << c.name; }

class DoubleClickTest : public FrameworkTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, ASecondClickWithinTheIntervalIsADoubleClick) {
    const DoubleClickCase& c = GetParam();
    YKTestNode* node = addNode(Vec2(100, 100));
    recordClicks(node, c.doubleCallback);
    tap(150, 150);
    for (double gap : c.gapsMs) {
        // A negative gap sets the wall clock back, as a user changing the time would.
        if (gap < 0) {
            // advanceMs is used for time that passes forward; going back takes an absolute time,
            // worked out from the current one.
            clock.set(clock.wallMs() + static_cast<int64_t>(gap));
        } else {
            advanceMs(gap);
        }
        tap(150, 150);
    }
    EXPECT_EQ(takeCalls(), c.expected);
}

// The interval includes its end: 250 ms is still a double click and 251 ms is not. A double click
// does not start the count afresh, so the third of three quick taps is a double as well. After the
// clock went back, the time between the taps is -1000 ms, which is below 250 but must not pass for
// a quick second tap.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleClickTest,
    ::testing::Values(DoubleClickCase{"Within250", {250}, true, {"click", "double"}},
                      DoubleClickCase{"After251", {251}, true, {"click", "click"}},
                      DoubleClickCase{"ThreeQuickTaps", {100, 100}, true, {"click", "double", "double"}},
                      DoubleClickCase{"NoDoubleCallback", {100}, false, {"click", "click"}},
                      DoubleClickCase{"ClockWentBack", {-1000}, true, {"click", "click"}}),
    [](const ::testing::TestParamInfo<DoubleClickCase>& info) { return std::string(info.param.name); });

TEST_F(FrameworkTest, TheEventCarriesOffsetsMaximaAndElapsedTime) {
    YKTestNode* parent = addNode(Vec2(50, 50), nullptr, Size(600, 600));
    YKTestNode* node = addNode(Vec2(100, 100), parent);
    // The event is copied out of the hook, so that its values can be checked after the callback
    // has returned.
    YKTouchEvent seen;
    node->setOnMoving([&](Node*, YKTouchEvent* e) { seen = *e; });
    node->setOnWillMoveTo([](Node*, YKTouchEvent*) { return false; }); // keep the node still

    down(0, 160, 160);
    advanceMs(40);
    // This is the farthest point from the start, 30 left and 30 up. The maxima below must keep it
    // although the finger comes back.
    move(0, 130, 190);
    move(0, 170, 175);    // refused moves still advance the last point
    EXPECT_EQ(seen.x, 0); // nothing moved: the moving hook never ran
    // With the refusal gone, the next move drags the node and the moving hook finally runs.
    node->setOnWillMoveTo(nullptr);
    advanceMs(10);
    move(0, 180, 170);
    // Offsets count from the first contact: (180, 170) - (160, 160) = (20, 10). Maxima hold the
    // largest distance on each axis without its sign, and deltas count from the previous point,
    // including one whose move was refused.
    EXPECT_FLOAT_EQ(seen.offsetWorldX, 20);
    EXPECT_FLOAT_EQ(seen.offsetWorldY, 10);
    EXPECT_FLOAT_EQ(seen.maxOffsetWorldX, 30);
    EXPECT_FLOAT_EQ(seen.maxOffsetWorldY, 30);
    EXPECT_FLOAT_EQ(seen.deltaWorldX, 10);
    EXPECT_FLOAT_EQ(seen.deltaWorldY, -5);
    EXPECT_FLOAT_EQ(seen.offsetX, 20); // parent space: offsets are the same under a translation
    // Relative dragging from the last point (170, 175): the node moves by (10, -5).
    EXPECT_FLOAT_EQ(seen.x, 110);
    EXPECT_FLOAT_EQ(seen.y, 95);
    // Time counts from the first contact, so the 40 ms before the refused moves and the 10 ms
    // after them add up.
    EXPECT_EQ(seen.elapsed, 50);
    EXPECT_EQ(seen.base, node);
    up(0, 180, 170);
}

TEST_F(FrameworkTest, ACancelledTapStillClicksAndEnds) {
    YKTestNode* node = addNode(Vec2(100, 100));
    recordClicks(node, false);
    recordHooks(node);
    LogCapture log;
    down(0, 150, 150);
    // The finger has moved only 2 points, which is within the tap tolerance. The cancel is
    // reported first and then handled like a lift, which gives the click and the ended hook.
    cancel(0, 152, 150);
    EXPECT_EQ(takeCalls(), (Calls{"cancelled", "click", "ended"}));
    EXPECT_TRUE(log.contains("touchCancelled: touch cancelled"));
    EXPECT_EQ(YKBase::globalMovingTouchId, -1);
}

// One state of the node or its parent, and whether a tap on the node then gets through.
struct AcceptCase {
    const char* name;
    // Runs after the click callback is set, so it has the last word on the node's settings.
    void (*prepare)(YKTestNode* node, Node* parent);
    bool accepted;
};
// Test names and failures show the case by its name.
void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }

class AcceptTest : public FrameworkTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(AcceptTest, OnlyEnabledVisibleNodesTakeTouches) {
    // The parent covers only 10 by 10 points and the node lies outside it, so an accepted tap also
    // shows that a parent's bounds do not limit its children.
    YKTestNode* parent = addNode(Vec2(0, 0), nullptr, Size(10, 10));
    YKTestNode* node = addNode(Vec2(100, 100), parent);
    recordClicks(node, false);
    GetParam().prepare(node, parent);
    tap(150, 150);
    EXPECT_EQ(takeCalls(), GetParam().accepted ? Calls{"click"} : Calls{});
}

// The second argument of the custom rect picks its space. With true, (0, 0, 10, 10) belongs to the
// node and ends at (110, 110) in the world, so a tap at (150, 150) misses. With false, (140, 140,
// 20, 20) is already in world space and contains the tap.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptTest,
    ::testing::Values(
        AcceptCase{"Plain", [](YKTestNode*, Node*) {}, true},
        AcceptCase{"Hidden", [](YKTestNode* n, Node*) { n->setVisible(false); }, false},
        AcceptCase{"HiddenParent", [](YKTestNode*, Node* p) { p->setVisible(false); }, false},
        AcceptCase{"HiddenButTouchable",
                   [](YKTestNode* n, Node* p) {
                       // The parent is hidden here and not the node, so the override has to
                       // outweigh the visibility of ancestors too.
                       p->setVisible(false);
                       n->setInvisibleTouchAble(true);
                   },
                   true},
        AcceptCase{"Disabled", [](YKTestNode* n, Node*) { n->setEnabled(false); }, false},
        AcceptCase{"Refused",
                   [](YKTestNode* n, Node*) { n->setOnTouchAble([](Node*, YKTouchEvent*) { return false; }); }, false},
        AcceptCase{"OutsideCustomRect",
                   [](YKTestNode* n, Node*) { n->setCustomizeTouchRect(Rect(0, 0, 10, 10), true); }, false},
        AcceptCase{"InsideWorldRect",
                   [](YKTestNode* n, Node*) { n->setCustomizeTouchRect(Rect(140, 140, 20, 20), false); }, true},
        AcceptCase{"CustomRectCancelled",
                   [](YKTestNode* n, Node*) {
                       n->setCustomizeTouchRect(Rect(0, 0, 10, 10), true);
                       // Cancelling the custom rect makes the whole node touchable again, so the
                       // same tap that missed it is now accepted.
                       n->cancelCustomizeTouchRect();
                   },
                   true}),
    [](const ::testing::TestParamInfo<AcceptCase>& info) { return std::string(info.param.name); });

TEST_F(FrameworkTest, AFingerOwnsFrameworkNodesUntilItLifts) {
    YKTestNode* a = addNode(Vec2(100, 100));
    YKTestNode* b = addNode(Vec2(300, 100));
    a->setOnClick([this](Node*, YKTouchEvent*) { calls.push_back("a"); });
    b->setOnClick([this](Node*, YKTouchEvent*) { calls.push_back("b"); });

    down(0, 150, 150);
    // The first finger that a framework node accepts is recorded here, and it shuts out other
    // fingers until it lifts.
    EXPECT_EQ(YKBase::globalMovingTouchId, 0);
    down(1, 350, 150); // a second finger cannot start on b
    up(1, 350, 150);
    up(0, 150, 150);
    EXPECT_EQ(takeCalls(), Calls{"a"});
    EXPECT_EQ(YKBase::globalMovingTouchId, -1);

    // Only b opts out of the rule, which is enough for it to take the second finger while a still
    // holds the first. It lifts first, so its click comes first.
    b->setTouchOneNodeOnce(false);
    down(0, 150, 150);
    down(1, 350, 150);
    up(1, 350, 150);
    up(0, 150, 150);
    EXPECT_EQ(takeCalls(), (Calls{"b", "a"}));
}

TEST_F(FrameworkTest, SelectionKeepsThePressLookAndSwitchesTheVariant) {
    YKTestNode* node = addNode(Vec2(100, 100));
    std::vector<bool> selections;
    node->setOnSelected([&](Node*, bool s) { selections.push_back(s); });
    node->setSelectedSpriteSuffix("_", "press", false);
    recordClicks(node, false);

    tap(150, 150);
    // A normal press puts the sprite variant on when the finger lands and takes it off when it
    // lifts. The list is then cleared so that the next part starts from nothing.
    EXPECT_EQ(node->textureCalls, (std::vector<std::string>{"add _ press", "remove _"}));
    node->textureCalls.clear();

    node->setIsSelected(true);
    EXPECT_EQ(selections, std::vector<bool>{true});
    tap(150, 150);
    EXPECT_EQ(node->getColor(), Color3B::GRAY); // selected: the look stays
    // Selecting the node adds the variant once and the tap asks for it twice more. No "remove"
    // appears, because a selected node keeps its look when the finger lifts.
    EXPECT_EQ(node->textureCalls, (std::vector<std::string>{"add _ press", "add _ press", "add _ press"}));
    // Deselecting is what finally takes the look off.
    node->setIsSelected(false);
    EXPECT_EQ(node->getColor(), Color3B::WHITE);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(FrameworkTest, PressLookSettingsChooseTintAndOpacity) {
    YKTestNode* node = addNode(Vec2(100, 100));
    recordClicks(node, false);
    node->setColor(Color3B::RED);
    // This setting keeps the grey tint but lowers the pressed opacity to 180, in place of the 200
    // used without it.
    node->defaultClickMoveEffect();
    down(0, 150, 150);
    EXPECT_EQ(node->getColor(), Color3B::GRAY);
    EXPECT_EQ(node->getOpacity(), 180);
    up(0, 150, 150);
    // Taking the look off restores white and full opacity, whatever was there.
    EXPECT_EQ(node->getColor(), Color3B::WHITE);

    // With the effect off, neither press nor release touches the opacity. The 90 set here would
    // become 255 if the release still reset the look.
    node->noClickMoveEffect();
    node->setOpacity(90);
    down(0, 150, 150);
    EXPECT_EQ(node->getOpacity(), 90);
    up(0, 150, 150);
    EXPECT_EQ(node->getOpacity(), 90);
}

// The node does not pass its colour and opacity down when drawn, so the press look must be written
// into its children, plain ones included, and taken off them again.
TEST_F(FrameworkTest, APlainChildOfANonCascadingNodeTakesThePressLook) {
    YKTestNode* node = addNode(Vec2(100, 100));
    Node* plain = Node::create();
    node->addChild(plain);
    recordClicks(node, false);
    down(0, 150, 150);
    EXPECT_EQ(plain->getColor(), Color3B::GRAY);
    EXPECT_EQ(plain->getOpacity(), 200);
    up(0, 150, 150);
    EXPECT_EQ(plain->getColor(), Color3B::WHITE);
}

// Whether the priority is set before or after the node joins the scene, and who then hears the
// tap.
struct PriorityCase {
    const char* name;
    bool beforeRegistration;
    Calls expected;
};
// Test names and failures show the case by its name.
void PrintTo(const PriorityCase& c, std::ostream* os) { *os << c.name; }

class PriorityTest : public FrameworkTest, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(PriorityTest, APriorityIsFixedOnlyBeforeRegistration) {
    YKTestNode* node = YKTestNode::create();
    node->setPosition(100, 100);
    recordClicks(node, false);
    // The listener is registered when the node enters the running scene, so a priority set before
    // that makes it fixed at 5. Set later, it leaves the existing listener in the scene graph.
    if (GetParam().beforeRegistration) node->setTouchPriority(5);
    scene->addChild(node);
    if (!GetParam().beforeRegistration) node->setTouchPriority(5);
    // A positive fixed priority below 5 hears touches before the node only
    // when the node's listener is fixed at 5 (scene-graph listeners go first).
    auto* front = EventListenerTouchOneByOne::create();
    // Returning true claims the touch, and swallowing keeps it from later listeners, so whichever
    // side comes first is the only one recorded.
    front->setSwallowTouches(true);
    front->onTouchBegan = [this](Touch*, Event*) {
        calls.push_back("front");
        return true;
    };
    dispatcher()->addEventListenerWithFixedPriority(front, 1);
    tap(150, 150);
    EXPECT_EQ(takeCalls(), GetParam().expected);
}

// Set before, the node waits at 5 behind the listener at 1 and the tap ends at "front". Set after,
// the node goes first as a scene-graph listener and takes the touch, so "front" stays silent.
INSTANTIATE_TEST_SUITE_P(Cases, PriorityTest,
                         ::testing::Values(PriorityCase{"Before", true, {"front"}},
                                           PriorityCase{"After", false, {"click"}}),
                         [](const ::testing::TestParamInfo<PriorityCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FrameworkTest, ListenersFollowTheNodeOnAndOffStage) {
    YKTestNode* node = YKTestNode::create();
    node->setPosition(100, 100);
    recordClicks(node, false);
    // Removal from the scene drops the parent's reference, and this one keeps the node alive so
    // that it can be added again.
    engine::RefPtr<YKTestNode> keep(node);
    scene->addChild(node);
    // Leaving the stage must take the listener out, or the tap would still click. Adding the node
    // again has to register it anew with its callbacks intact.
    node->removeFromParent();
    tap(150, 150);
    EXPECT_TRUE(takeCalls().empty());
    scene->addChild(node);
    tap(150, 150);
    EXPECT_EQ(takeCalls(), Calls{"click"});

    // Turning click handling on while running registers at once.
    YKTestNode* late = addNode(Vec2(300, 100));
    // This node is already on the running scene, so registration cannot wait for it to enter.
    late->setClickAble(true);
    late->setOnTouchEnded([this](Node*, YKTouchEvent*) { calls.push_back("late"); });
    tap(350, 150);
    EXPECT_EQ(takeCalls(), Calls{"late"});
}

struct SelfRemovalCase {
    const char* name;
    // Zero leaves the listener in the scene graph, and another value registers it with that fixed
    // priority. The two are kept apart by the dispatcher, so removal during a touch is tried with
    // both.
    int priority;
};
// Test names and failures show the case by its name.
void PrintTo(const SelfRemovalCase& c, std::ostream* os) { *os << c.name; }

class SelfRemovalTest : public FrameworkTest, public ::testing::WithParamInterface<SelfRemovalCase> {};

TEST_P(SelfRemovalTest, ANodeMayRemoveItselfInItsClickCallback) {
    YKTestNode* node = YKTestNode::create();
    node->setPosition(100, 100);
    node->setTouchPriority(GetParam().priority);
    node->setOnClick([this](Node* n, YKTouchEvent*) {
        // Recorded first, because the removal can free the node and this callback with it.
        calls.push_back("click");
        n->removeFromParent();
    });
    recordHooks(node);
    scene->addChild(node);
    // Drops the pool's reference, so that the removal inside the callback really gives up the last
    // one held from outside.
    AutoreleasePool::getInstance()->clear();
    tap(150, 150); // the scene held the only reference
    // The ended hook still follows although the click callback removed the node, so the touch in
    // progress has to keep the node alive until it is finished.
    EXPECT_EQ(takeCalls(), (Calls{"click", "ended"}));
    EXPECT_EQ(YKBase::globalMovingTouchId, -1);
    // A second tap finds no listener left behind by the removed node.
    tap(150, 150);
    EXPECT_TRUE(takeCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SelfRemovalTest,
                         ::testing::Values(SelfRemovalCase{"SceneGraph", 0}, SelfRemovalCase{"Fixed", -3}),
                         [](const ::testing::TestParamInfo<SelfRemovalCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
