/*
 * Checks touches that code ends or cancels while the finger is still down. Ending is deferred: a
 * request, made by the custom event or by endThisTouch, reports its hooks at the next step(),
 * whereas cancelling acts at once and reports none. The tests therefore look at the call list
 * before and after step(), and then send the real finger's late events to show that they no longer
 * reach the node.
 */
#include "FrameworkFixture.h"

#include "engine/director/Director.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

class EndByCodeTest : public FrameworkTest {
protected:
    // No click recorder is set here, so even a finger that never moves ends with moveEnded.
    YKTestNode* dragNode() {
        YKTestNode* node = addNode(Vec2(100, 100));
        node->setOnMoveEnded([this](Node*, YKTouchEvent*) { calls.push_back("moveEnded"); });
        recordHooks(node);
        return node;
    }
    static void freeStarted() { dispatcher()->dispatchCustomEvent("_ktGetFreeStartedYKBase"); }
};

TEST_F(EndByCodeTest, AnAdvertEndsTheDragAtTheNextTick) {
    YKTestNode* node = dragNode();
    down(0, 150, 150);
    move(0, 190, 150);
    freeStarted();
    EXPECT_TRUE(takeCalls().empty());
    step();
    EXPECT_EQ(takeCalls(), (Calls{"moveEnded", "ended"}));
    // The node stays at x = 140, the 40 points it had moved before the end; following this move
    // would have put it at 200.
    move(0, 250, 150); // ignored: the touch was ended
    up(0, 250, 150);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(node->getPosition(), Vec2(140, 100));
    // The next touch is handled again.
    down(0, 150, 150);
    move(0, 190, 150);
    up(0, 190, 150);
    EXPECT_EQ(takeCalls(), (Calls{"moveEnded", "ended"}));
}

TEST_F(EndByCodeTest, AFingerEndedByCodeCannotEndTheNextTouch) {
    dragNode();
    down(0, 150, 150);
    freeStarted();
    step();
    EXPECT_EQ(takeCalls(), (Calls{"moveEnded", "ended"}));
    down(1, 160, 160); // finger 0 is still down
    // Finger 0 lifts while finger 1 holds the node, so this must not end finger 1's touch.
    up(0, 150, 150);
    EXPECT_TRUE(takeCalls().empty());
    up(1, 160, 160);
    EXPECT_EQ(takeCalls(), (Calls{"moveEnded", "ended"}));
}

TEST_F(EndByCodeTest, TheFingerStaysClaimedUntilTheDeferredEnd) {
    YKTestNode* node = dragNode();
    down(0, 150, 150);
    node->endThisTouch(view->getAllTouches().at(0));
    up(0, 150, 150);
    // This second touch is not taken up, so there is one pair of calls for the first touch and
    // none when the second lifts.
    down(0, 160, 160); // before the next tick: the node still holds the ended touch
    step();
    EXPECT_EQ(takeCalls(), (Calls{"moveEnded", "ended"}));
    up(0, 160, 160);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(EndByCodeTest, ADeferredEndIsDroppedWithItsNode) {
    YKTestNode* node = dragNode();
    // create() leaves a reference in the autorelease pool. Draining it first makes
    // removeFromParent() destroy the node, which is the case under test.
    AutoreleasePool::getInstance()->clear();
    down(0, 150, 150);
    node->endThisTouch(view->getAllTouches().at(0));
    node->removeFromParent(); // the scene held the last reference
    step();
    up(0, 150, 150);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(EndByCodeTest, CancellingFromCodeRemovesTheLookWithoutHooks) {
    YKTestNode* node = dragNode();
    recordClicks(node, false);
    down(0, 150, 150);
    EXPECT_EQ(node->getColor(), Color3B::GRAY);
    node->cancelThisTouch(view->getAllTouches().at(0));
    // Checked before step(), because a cancel does not wait for the tick as an end does.
    EXPECT_EQ(node->getColor(), Color3B::WHITE);
    // -1 means that no touch is moving a node.
    EXPECT_EQ(YKBase::globalMovingTouchId, -1);
    step();
    up(0, 150, 150);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(EndByCodeTest, EndingFromCodeClicksWhenStillAClick) {
    YKTestNode* node = addNode(Vec2(100, 100));
    recordClicks(node, false);
    recordHooks(node);
    down(0, 150, 150);
    node->endThisTouch(view->getAllTouches().at(0));
    step();
    EXPECT_EQ(takeCalls(), (Calls{"click", "ended"}));
    up(0, 150, 150);
    EXPECT_TRUE(takeCalls().empty());
}

} // namespace
