// Canned node effects driven frame by frame.
#include "tests/framework/base/FrameworkFixture.h"

#include "Classes/stats/PUtils.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/InstantActions.h"

using engine::Node;
using engine::Vec2;

namespace {

// Adds to the framework fixture a count of running actions and a node with a saved scale. Several
// effects work from saved properties, not from the current ones, so tests save first and then
// change the node.
class EffectsTest : public FrameworkTest {
protected:
    // Counts all actions on the node whatever their tag, so an effect that was stacked instead of
    // replaced shows up as 2.
    static int runningActions(Node* node) {
        return static_cast<int>(
            engine::Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(node));
    }

    // A framework node whose saved scale is 2.
    YKTestNode* scaledNode() {
        // A scale other than 1 tells effects that return to the saved scale from ones that would
        // reset the node to 1.
        YKTestNode* node = addNode(Vec2(100, 100));
        node->setScale(2.0f);
        node->saveCurrentProperties();
        return node;
    }
};

TEST_F(EffectsTest, ScalePulseRunsAroundTheSavedScaleAndReplacesItself) {
    YKTestNode* node = scaledNode();
    PUtils::playNodeScaleAni(node, 1, 0.5f);
    PUtils::playNodeScaleAni(node, 1, 0.5f);
    EXPECT_EQ(runningActions(node), 1);
    // The peak is 1.1 times the saved scale, 2.2, reached after 0.15 s; another 0.15 s brings it
    // back to 2.
    run(0.15f);
    EXPECT_NEAR(node->getScaleX(), 2.2f, 1e-3f);
    run(0.15f);
    EXPECT_NEAR(node->getScaleX(), 2.0f, 1e-3f);
    // The rest of the pulse, the 0.5 s passed in, and 0.02 s of slack so that the last step can
    // finish.
    run(0.6f + 0.5f + 0.02f);
    EXPECT_EQ(node->getActionByTag(PUtils::kScalePulseTag), nullptr);

    PUtils::playNodeScaleAniForever(node, 0.0f);
    // Stops the endless pulse in mid-swing, so the exact 2.0 below must come from the stop
    // restoring the saved scale.
    run(0.1f);
    PUtils::stopNodeScaleAction(node);
    EXPECT_EQ(node->getActionByTag(PUtils::kScalePulseTag), nullptr);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
}

// Plain nodes have no saved properties to work from, so nothing is started on them. The bounce
// still returns its full length, 0.3 x 4.667 = 1.4 s or three times that, so callers that wait for
// it keep their timing.
TEST_F(EffectsTest, EffectsForFrameworkNodesLeavePlainNodesAlone) {
    Node* plain = Node::create();
    scene->addChild(plain);
    EXPECT_NEAR(PUtils::playItemBounceEffect(plain, 0.3f), 0.3f * 4.667f, 1e-4f);
    EXPECT_NEAR(PUtils::playItemBounceEffect(plain, 3, 0.3f), 3 * 0.3f * 4.667f, 1e-4f);
    PUtils::playNodeScaleAni(plain, 2, 0.1f);
    PUtils::playNodeScaleAniForeverFirst(plain, 0.1f);
    PUtils::runActionMoveTo(plain, Vec2(5, 5), true, true);
    EXPECT_EQ(PUtils::playNodeWaveEffect(plain, 2), nullptr);
    EXPECT_EQ(runningActions(plain), 0);
}

TEST_F(EffectsTest, BounceEndsAtTheSavedScale) {
    YKTestNode* node = scaledNode();
    // Two bounces at 0.1 s last 2 x 0.1 x 4.667 = 0.9334 s. The first peak, 1.2 times the saved
    // scale, comes after 0.1 s.
    const float duration = PUtils::playItemBounceEffect(node, 2, 0.1f);
    EXPECT_NEAR(duration, 2 * 0.1f * 4.667f, 1e-4f);
    run(0.1f);
    EXPECT_NEAR(node->getScaleX(), 2.4f, 1e-3f);
    run(duration - 0.1f + 0.02f);
    EXPECT_EQ(node->getActionByTag(PUtils::kBounceTag), nullptr);
    EXPECT_NEAR(node->getScaleX(), 2.0f, 1e-3f);
}

TEST_F(EffectsTest, SecondWaveReturnsTheRunningOne) {
    YKTestNode* node = addNode(Vec2(100, 100));
    node->saveCurrentProperties();
    engine::Action* first = PUtils::playNodeWaveEffect(node, 1);
    ASSERT_NE(first, nullptr);
    run(0.3f);
    const float rotation = node->getRotation();
    // Getting the same action back with the rotation unchanged shows that the running wave was
    // neither restarted nor doubled.
    EXPECT_EQ(PUtils::playNodeWaveEffect(node, 1), first);
    EXPECT_FLOAT_EQ(node->getRotation(), rotation);
    EXPECT_EQ(runningActions(node), 1);
    run(0.2f * 5 + 0.02f);
    EXPECT_EQ(node->getActionByTag(PUtils::kWaveTag), nullptr);
    EXPECT_NEAR(node->getRotation(), 0.0f, 1e-3f);
}

TEST_F(EffectsTest, JumpIgnoresASecondCallAndLandsAtTheSavedPosition) {
    YKTestNode* node = addNode(Vec2(50, 60));
    node->saveCurrentProperties();
    // Moves the node off its saved position; starting the jump must put it back at once, before
    // any frame has run.
    node->setPosition(Vec2(0, 0));
    PUtils::playNodeJumpEffect(node, 2);
    EXPECT_EQ(node->getPosition(), Vec2(50, 60));
    run(0.2f);
    // A different count and height make no difference while a jump is running. The first call's
    // two jumps are over by 1.02 s.
    PUtils::playNodeJumpEffectWithHeight(node, 5, 10.0f);
    EXPECT_EQ(runningActions(node), 1);
    run(0.8f + 0.02f);
    EXPECT_EQ(node->getActionByTag(PUtils::kJumpTag), nullptr);
    EXPECT_NEAR(node->getPosition().y, 60.0f, 1e-3f);
}

TEST_F(EffectsTest, FloatStartsAtTheSavedPositionAfterTheDelay) {
    YKTestNode* node = addNode(Vec2(10, 20));
    node->saveCurrentProperties();
    node->setPosition(Vec2(300, 300));
    PUtils::playSuspenEffect(node, 0.5f);
    run(0.5f);
    // The delay ends exactly at 0.5 s; a tiny further step lets the action after it begin and
    // place the node at its saved x.
    step(0.001f);
    EXPECT_NEAR(node->getPosition().x, 10.0f, 1e-3f);
    // One second up by 15, from 20 to 35, and one second down. The tolerance allows for frames
    // that do not land exactly on the turning points. The action stays afterwards because the
    // effect repeats.
    run(1.0f);
    EXPECT_NEAR(node->getPosition().y, 35.0f, 0.2f);
    run(1.0f);
    EXPECT_NEAR(node->getPosition().y, 20.0f, 0.2f);
    EXPECT_NE(node->getActionByTag(PUtils::kFloatTag), nullptr);
}

TEST_F(EffectsTest, CircleTipCycleLastsFourBlinksMinusOneHoldPlusThePause) {
    Node* node = Node::create();
    scene->addChild(node);
    node->setOpacity(255);
    PUtils::playNodeCircleTipForever(node, 2.0f, 0.5f, false);
    EXPECT_EQ(node->getOpacity(), 0);
    run(0.3f);
    step(0.001f);
    EXPECT_EQ(node->getOpacity(), 255);
    // 4 x (0.3 + 0.5 + 0.3 + 0.5) - 0.5 + 2 = 7.9 s; the pause is dark.
    run(7.85f - 0.301f);
    // 7.85 s in total, 0.05 s before the cycle ends, so still in the dark pause.
    EXPECT_EQ(node->getOpacity(), 0);
    // Now at 8.05 s, 0.15 s into the next 0.3 s fade-in, so about half opaque.
    run(0.2f);
    EXPECT_GT(node->getOpacity(), 50);
    EXPECT_LT(node->getOpacity(), 255);
}

TEST_F(EffectsTest, FadeAndRemoveSelfRemovesAfterTheFade) {
    // Holds the node after its removal so that its parent can still be asked for.
    const engine::RefPtr<Node> node = Node::create();
    scene->addChild(node.get());
    // A null node is accepted and ignored.
    PUtils::fadeAndRemoveSelf(nullptr, 0.0f);
    PUtils::fadeAndRemoveSelf(node.get(), 0.2f);
    run(0.6f);
    // Still attached at 0.6 s and gone at 0.72 s, so the 0.2 s passed in is not the whole time.
    EXPECT_EQ(node->getParent(), scene.get());
    run(0.12f);
    EXPECT_EQ(node->getParent(), nullptr);
}

// Input is switched off at once for the node and its child, while the shrinking to 0.1, the move
// up by 100 and the hiding take the returned 0.5 s.
TEST_F(EffectsTest, EraseDisablesShrinksAndHides) {
    YKTestNode* node = addNode(Vec2(100, 100));
    YKTestNode* child = addNode(Vec2(), node);
    EXPECT_FLOAT_EQ(PUtils::ereasePhotLikeIphone(node), 0.5f);
    EXPECT_FALSE(node->isEnabled());
    EXPECT_FALSE(child->isEnabled());
    run(0.5f + 0.02f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_NEAR(node->getScaleX(), 0.1f, 1e-3f);
    EXPECT_NEAR(node->getPosition().y, 200.0f, 1e-3f);
}

// The target is in world points and is converted for the parent: (300, 250) less the parent's
// (100, 50) gives (200, 200).
TEST_F(EffectsTest, MoveToWorldPointDisablesDuringTheMoveAndCallsBack) {
    Node* parent = Node::create();
    parent->setPosition(Vec2(100, 50));
    scene->addChild(parent);
    YKTestNode* node = addNode(Vec2(), parent);
    int calledWith = 0;
    PUtils::runActionMoveToWithCallBack(
        node, Vec2(300, 250), [&](Node* n) { calledWith += (n == node) ? 1 : 100; }, false, true);
    // The node refuses input until the move ends. The callback adds 1 for the right node and 100
    // for another, so a sum of 1 means exactly one correct call.
    EXPECT_FALSE(node->isEnabled());
    run(0.4f);
    EXPECT_EQ(calledWith, 0);
    run(0.12f);
    EXPECT_EQ(calledWith, 1);
    EXPECT_TRUE(node->isEnabled());
    EXPECT_NEAR(node->getPosition().x, 200.0f, 1e-3f);
    EXPECT_NEAR(node->getPosition().y, 200.0f, 1e-3f);
}

TEST_F(EffectsTest, DelayPlayFuncRunsTheCallAfterTheDelay) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    PUtils::delayPlayFunc(node, engine::CallFunc::create([&] { ++calls; }), 0.3f);
    // A null call is ignored and must not disturb the one already waiting.
    PUtils::delayPlayFunc(node, nullptr, 0.1f);
    run(0.25f);
    EXPECT_EQ(calls, 0);
    run(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectsTest, BubbleKeepsTheCurrentScale) {
    Node* node = Node::create();
    scene->addChild(node);
    // Unequal factors show that each axis keeps its own scale: after one second x is at 0.95 of
    // its 2.0 while y is back at 3.0.
    node->setScale(2.0f, 3.0f);
    PUtils::playBubbleEffectWithCurrentScale(node);
    run(1.0f);
    step(0.001f);
    EXPECT_NEAR(node->getScaleX(), 1.9f, 1e-2f);
    EXPECT_NEAR(node->getScaleY(), 3.0f, 1e-2f);
    EXPECT_EQ(runningActions(node), 1);
}

} // namespace
