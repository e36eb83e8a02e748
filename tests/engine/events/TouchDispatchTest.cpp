/*
 * Follows touches from the view through the dispatcher to one-by-one and all-at-once listeners.
 * Touches go in by the platform's id, and the tests compare the recorded calls with those expected
 * for claiming, swallowing, cancelling and several fingers. Others check the ids and coordinates
 * that a touch carries, and that a running transition blocks input. Reading the recorded calls
 * also empties the list, so each comparison covers what happened since the one before.
 */
#include "EventsFixture.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// The front listener's two settings are the inputs. The back listener claims without swallowing,
// so its calls depend on what the front one lets through.
struct SwallowCase {
    const char* name;
    bool frontClaims, frontSwallows;
    Calls expected;     // one-by-one calls over down, move, up
    int allAtOnceCalls; // began + moved + ended calls of the all-at-once listener
};
// Test names and failures show the case by its name.
void PrintTo(const SwallowCase& c, std::ostream* os) { *os << c.name; }

class SwallowTest : public EventsTest, public ::testing::WithParamInterface<SwallowCase> {};

// The touch goes down, moves and goes up once, so the all-at-once listener counts 3 if it sees the
// touch and 0 if it was swallowed.
TEST_P(SwallowTest, ASwallowedTouchIsHiddenFromLaterListeners) {
    const SwallowCase& c = GetParam();
    Node* back = addNode(nullptr, 0);
    Node* front = addNode(nullptr, 1);
    recordTouches("front", c.frontClaims, c.frontSwallows, front);
    recordTouches("back", true, false, back);
    int allAtOnce = 0;
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { ++allAtOnce; };
    all->onTouchesMoved = [&](const std::vector<Touch*>&, Event*) { ++allAtOnce; };
    all->onTouchesEnded = [&](const std::vector<Touch*>&, Event*) { ++allAtOnce; };
    dispatcher()->addEventListenerWithFixedPriority(all, -1); // still after every one-by-one listener

    down(0, 5, 5);
    move(0, 6, 6);
    up(0, 6, 6);
    EXPECT_EQ(takeCalls(), c.expected);
    EXPECT_EQ(allAtOnce, c.allAtOnceCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwallowTest,
    ::testing::Values(
        SwallowCase{"ClaimedAndSwallowed", true, true, {"front:began", "front:moved", "front:ended"}, 0},
        SwallowCase{"ClaimedNotSwallowed",
                    true,
                    false,
                    {"front:began", "back:began", "front:moved", "back:moved", "front:ended", "back:ended"},
                    3},
        // Not claiming stops nothing, whatever the swallow setting.
        SwallowCase{"RefusedWithSwallow", false, true, {"front:began", "back:began", "back:moved", "back:ended"}, 3}),
    [](const ::testing::TestParamInfo<SwallowCase>& info) { return std::string(info.param.name); });

TEST_F(EventsTest, SwallowMayChangeWhileATouchIsDown) {
    Node* back = addNode(nullptr, 0);
    Node* front = addNode(nullptr, 1);
    EventListenerTouchOneByOne* frontListener = recordTouches("front", true, false, front);
    recordTouches("back", true, false, back);

    down(0, 5, 5);
    move(0, 6, 6);
    EXPECT_EQ(takeCalls(), (Calls{"front:began", "back:began", "front:moved", "back:moved"}));

    // The setting is read at each phase and not just when the touch goes down: the back listener
    // has claimed this touch, yet hears neither its move nor its end, and gets no cancel in their
    // place.
    frontListener->setSwallowTouches(true);
    move(0, 7, 7);
    up(0, 7, 7);
    EXPECT_EQ(takeCalls(), (Calls{"front:moved", "front:ended"}));

    // The hidden claim of "back" ended with the touch: a new touch starts clean.
    frontListener->setSwallowTouches(false);
    down(0, 5, 5);
    up(0, 5, 5);
    EXPECT_EQ(takeCalls(), (Calls{"front:began", "back:began", "front:ended", "back:ended"}));
}

// The refusing listener is in front and has swallowing set, but without a claim it hears nothing
// after began and does not hide the touch from the one behind.
TEST_F(EventsTest, OnlyTheClaimerHearsMovesEndsAndCancels) {
    Node* a = addNode(nullptr, 0);
    Node* b = addNode(nullptr, 1);
    recordTouches("a", true, true, a);
    recordTouches("b", false, true, b);

    down(3, 1, 1);
    move(3, 2, 2);
    cancel(3, 2, 2);
    // The cancel has ended the touch, so an end for the same id must produce no call.
    up(3, 2, 2); // already gone
    EXPECT_EQ(takeCalls(), (Calls{"b:began", "a:began", "a:moved", "a:cancelled"}));
}

// Two fingers on a node that takes one touch at a time: the second finger goes
// on to the all-at-once listener, and every move lists every touch down that
// no one-by-one listener swallowed.
TEST_F(EventsTest, ASecondFingerReachesAllAtOnceListeners) {
    Node* node = addNode(nullptr);
    bool touching = false;
    auto* single = EventListenerTouchOneByOne::create();
    single->setSwallowTouches(true);
    // Claims when no finger is held and refuses otherwise: the exchange returns the old flag,
    // false for the first finger and true for the second, and sets it in both cases.
    single->onTouchBegan = [&](Touch*, Event*) { return !std::exchange(touching, true); };
    single->onTouchMoved = [&](Touch* t, Event*) { calls.push_back("single:moved:" + std::to_string(t->getID())); };
    single->onTouchEnded = [&](Touch*, Event*) { touching = false; };
    ASSERT_TRUE(dispatcher()->addEventListenerWithSceneGraphPriority(single, node));

    // Makes a callback that writes the phase and the ids of the touches it was given, such as
    // "multi:began:1". The phase is captured by value because the parameter is gone when the
    // callback runs.
    auto record = [&](const char* phase) {
        return [&, phase](const std::vector<Touch*>& touches, Event*) {
            std::string line = std::string("multi:") + phase;
            for (Touch* t : touches) line += ":" + std::to_string(t->getID());
            calls.push_back(line);
        };
    };
    auto* multi = EventListenerTouchAllAtOnce::create();
    multi->onTouchesBegan = record("began");
    multi->onTouchesMoved = record("moved");
    multi->onTouchesEnded = record("ended");
    ASSERT_TRUE(dispatcher()->addEventListenerWithSceneGraphPriority(multi, node));

    down(100, 10, 10);
    EXPECT_EQ(takeCalls(), Calls{});
    // The second finger gets id 1, as 0 is in use. It was refused by the single listener, so it is
    // passed on.
    down(200, 50, 50);
    EXPECT_EQ(takeCalls(), Calls{"multi:began:1"});
    move(200, 60, 60);
    EXPECT_EQ(takeCalls(), (Calls{"single:moved:0", "multi:moved:1"}));
    // Just the first finger moves, but the all-at-once listener still hears of touch 1, because a
    // move reports the touches that are down and not only those that changed.
    move(100, 11, 11);
    EXPECT_EQ(takeCalls(), (Calls{"single:moved:0", "multi:moved:1"}));
    up(200, 60, 60);
    EXPECT_EQ(takeCalls(), Calls{"multi:ended:1"});
    up(100, 11, 11);
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_FALSE(touching);
}

TEST_F(EventsTest, TouchIdsAreTheSmallestFreeAndAllTouchesKeepDownOrder) {
    down(70, 1, 1);
    down(80, 2, 2);
    down(90, 3, 3);
    up(70, 1, 1);
    // Ids 0, 1 and 2 were given out and 0 was freed, so this touch takes 0. It is still listed
    // last, since the order follows when touches went down and not their ids.
    down(99, 4, 4);
    std::vector<std::pair<int, float>> seen;
    for (Touch* t : view->getAllTouches()) seen.emplace_back(t->getID(), t->getLocation().x);
    EXPECT_EQ(seen, (std::vector<std::pair<int, float>>{{1, 2}, {2, 3}, {0, 4}}));
    for (intptr_t id : {80, 90, 99}) up(id, 0, 0);
    EXPECT_TRUE(view->getAllTouches().empty());
}

TEST_F(EventsTest, TouchLocationsAreWorldPointsAndViewPixels) {
    // The 480x320 frame has the same shape as this area, so the scale is 2 with no bars, and
    // points and pixels differ by value.
    view->setDesignResolutionSize(240, 160, ResolutionPolicy::SHOW_ALL); // 2 pixels per point
    Node* node = addNode(nullptr);
    // Holds copies, so that each entry keeps the state the touch had at that phase while the touch
    // itself moves on.
    std::vector<Touch> snapshots;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        snapshots.push_back(*t);
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { snapshots.push_back(*t); };
    l->onTouchEnded = [&](Touch* t, Event*) { snapshots.push_back(*t); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);

    intptr_t id = 5;
    // Pixel (20, 300) is 20 pixels above the bottom of the 320 high frame, which makes world point
    // (10, 10). The move to (40, 280) gives (20, 20), and the end at (44, 270) gives (22, 25).
    float x = 20, y = 300; // window pixels, y down
    view->handleTouchesBegin(1, &id, &x, &y);
    x = 40, y = 280;
    view->handleTouchesMove(1, &id, &x, &y);
    x = 44, y = 270;
    view->handleTouchesEnd(1, &id, &x, &y);

    ASSERT_EQ(snapshots.size(), 3u);
    EXPECT_EQ(snapshots[0].getLocation(), Vec2(10, 10));
    EXPECT_EQ(snapshots[0].getDelta(), Vec2::ZERO);
    const Touch& moved = snapshots[1];
    EXPECT_EQ(moved.getID(), 0);
    EXPECT_EQ(moved.getLocation(), Vec2(20, 20));
    EXPECT_EQ(moved.getPreviousLocation(), Vec2(10, 10));
    EXPECT_EQ(moved.getStartLocation(), Vec2(10, 10));
    EXPECT_EQ(moved.getDelta(), Vec2(10, 10));
    // The view variants keep the window pixels as they came in, with y down and unscaled.
    EXPECT_EQ(moved.getLocationInView(), Vec2(40, 280));
    EXPECT_EQ(moved.getStartLocationInView(), Vec2(20, 300));
    EXPECT_EQ(snapshots[2].getLocation(), Vec2(22, 25));
    EXPECT_EQ(snapshots[2].getStartLocation(), Vec2(10, 10));
}

// A scene that stands for a running transition.
class TransitionStandIn : public Scene {
public:
    // The pool owns the first reference, so the caller need not release the scene.
    static TransitionStandIn* create() {
        auto* s = new TransitionStandIn();
        s->init();
        s->autorelease();
        return s;
    }
    bool isTransitionScene() const override { return true; }
};

TEST_F(EventsTest, TouchesAreIgnoredWhileATransitionRuns) {
    Director::getInstance()->reset();
    Director::getInstance()->runWithScene(TransitionStandIn::create());
    // A fixed priority ties the listener to no node, so it stays registered when the scene is
    // replaced.
    recordTouches("fixed", true, true, nullptr, 1);
    down(1, 5, 5);
    move(1, 6, 6);
    // The touch is still tracked by the view although the listener is not told of it.
    EXPECT_EQ(view->getAllTouches().size(), 1u);

    Director::getInstance()->replaceScene(Scene::create());
    // Runs one frame so that the replacement is in place before the next touch event.
    Director::getInstance()->step(0);
    move(1, 7, 7); // went down during the transition: stays ignored
    up(1, 7, 7);
    down(2, 5, 5);
    up(2, 5, 5);
    // The one pair of calls comes from the second touch; the first stays silent to its end, as its
    // began was not delivered.
    EXPECT_EQ(takeCalls(), (Calls{"fixed:began", "fixed:ended"}));
}

} // namespace
