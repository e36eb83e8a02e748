// Touch wiring of framework nodes and moving them to another parent.
#include "tests/framework/base/FrameworkFixture.h"

#include "Classes/stats/PUtils.h"
#include "engine/actions/MoveActions.h"

using engine::Node;
using engine::Vec2;

namespace {

using TouchWiringTest = FrameworkTest;

// Covers two helpers of PUtils on nodes in a running scene: one attaches touch callbacks to a
// node, the other moves a node to a new parent. The first test taps the node and looks for the
// names its callbacks push to the fixture's call list. The second compares position, order and a
// running move before and after the change of parent.
TEST_F(TouchWiringTest, AddListenerWiresTheHooksAndSavesTheProperties) {
    YKTestNode* node = addNode(Vec2(200, 200));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setScale(1.5f);
    PUtils::addListener(
        node,
        [this](Node*, YKTouchEvent*) {
            calls.push_back("able");
            return true;
        },
        nullptr, [this](Node*, YKTouchEvent*) { calls.push_back("ended"); },
        [this](Node*, YKTouchEvent*) { calls.push_back("click"); });
    EXPECT_TRUE(node->isRelativeMove());
    EXPECT_TRUE(node->isTouchSwallowsTouches());
    // The saved values are those the node had when it was wired, so scale and position are set
    // before the call.
    EXPECT_FLOAT_EQ(node->getSavedScale(), 1.5f);
    EXPECT_EQ(node->getSavedPosition(), Vec2(200, 200));
    tap(200, 200);
    const std::vector<std::string> seen = takeCalls();
    // Presence is checked, not order or number of calls.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "able"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "click"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "ended"), seen.end());
}

TEST_F(TouchWiringTest, ReparentingKeepsTheWorldPlaceAndTheRunningActions) {
    Node* from = Node::create();
    from->setPosition(Vec2(100, 100));
    scene->addChild(from);
    Node* to = Node::create();
    to->setPosition(Vec2(300, 400));
    scene->addChild(to);
    YKTestNode* node = addNode(Vec2(10, 10), from);
    node->runAction(engine::MoveBy::create(1.0f, Vec2(100, 0)));

    // The target is a world point: (310, 420) less the new parent's (300, 400) gives the local
    // (10, 20).
    PUtils::addWJChildToAnotherParent(node, to, 7, Vec2(310, 420));
    EXPECT_EQ(node->getParent(), to);
    EXPECT_EQ(node->getLocalZOrder(), 7);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    EXPECT_TRUE(node->isAutoRegisterTouchEventListener());
    EXPECT_EQ(from->getChildrenCount(), 0u);
    run(0.5f);
    // Half of the move adds about 50 to x = 10. A stopped action would leave x at 10, and the
    // bound of 40 allows for frame steps.
    EXPECT_GT(node->getPosition().x, 40.0f);

    // With either node null the call changes nothing.
    PUtils::addWJChildToAnotherParent(nullptr, to, 0, Vec2());
    PUtils::addWJChildToAnotherParent(node, nullptr, 0, Vec2());
    EXPECT_EQ(node->getParent(), to);
}

} // namespace
