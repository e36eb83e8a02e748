#include "tests/framework/base/FrameworkFixture.h"

#include <cstdlib>
#include <set>

#include "framework/actions/YKActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"

using namespace engine;

namespace {

TEST_F(FrameworkTest, ShowAndHideActOnTheNodeGivenAtCreation) {
    YKTestNode* a = addNode(Vec2());
    Node* b = Node::create();
    b->setVisible(false);
    scene->addChild(b);
    a->runAction(Sequence::create(DelayTime::create(0.5f), YKActionShow::create(b), nullptr));
    run(0.4f);
    EXPECT_FALSE(b->isVisible());
    run(0.2f);
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(a->isVisible());

    a->runAction(YKActionHide::create(b));
    step();
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(a->isVisible());
}

TEST_F(FrameworkTest, AShowActionHoldsItsNode) {
    YKTestNode* a = addNode(Vec2());
    Node* b = Node::create();
    const unsigned before = b->getReferenceCount();
    RefPtr<YKActionShow> show(YKActionShow::create(b));
    EXPECT_EQ(b->getReferenceCount(), before + 1);
    b->setVisible(false);
    AutoreleasePool::getInstance()->clear();  // b's own reference from create() goes
    a->runAction(show);
    step();
    EXPECT_TRUE(b->isVisible());
}

TEST_F(FrameworkTest, SetEnabledInASequenceReachesFrameworkDescendants) {
    YKTestNode* node = addNode(Vec2());
    YKTestNode* child = addNode(Vec2(), node);
    YKTestNode* grandchild = addNode(Vec2(), child);
    node->runAction(Sequence::create(DelayTime::create(0.2f), YKActionSetEnabled::create(false, true), nullptr));
    run(0.1f);
    EXPECT_TRUE(grandchild->isEnabled());
    run(0.2f);
    EXPECT_FALSE(node->isEnabled());
    EXPECT_FALSE(child->isEnabled());
    EXPECT_FALSE(grandchild->isEnabled());
}

TEST_F(FrameworkTest, TagZOrderAndEnabledActOnTheRunningNode) {
    YKTestNode* node = addNode(Vec2());
    Node* plain = Node::create();
    scene->addChild(plain);
    node->runAction(Sequence::create(YKActionSetUserTag::create(2.5f), YKActionSetZOrder::create(6), nullptr));
    plain->runAction(Sequence::create(YKActionSetUserTag::create(2.5f), YKActionSetEnabled::create(false, true),
                                      YKActionSetZOrder::create(8), nullptr));
    step();
    step();
    EXPECT_EQ(node->getUserTag(), 2.5f);
    EXPECT_EQ(node->getLocalZOrder(), 6);
    EXPECT_EQ(plain->getLocalZOrder(), 8);  // the plain node is not framework: only the z order applies
}

TEST_F(FrameworkTest, ARandomDelayOfEqualBoundsWaitsExactlyThatLong) {
    YKActionDelayTimeRandom* delay = YKActionDelayTimeRandom::create(1.0f, 1.0f);
    EXPECT_EQ(delay->getDuration(), 1.0f);
    EXPECT_EQ(delay->getNewDuration(), 1.0f);
}

TEST_F(FrameworkTest, ARandomDelayIsDrawnAgainOnEveryStart) {
    srand48(7);
    YKActionDelayTimeRandom* delay = YKActionDelayTimeRandom::create(0.5f, 0.6f);
    std::set<float> durations{delay->getDuration()};
    YKTestNode* node = addNode(Vec2());
    RefPtr<YKActionDelayTimeRandom> held(delay);
    for (int i = 0; i < 5; ++i) {
        delay->startWithTarget(node);
        EXPECT_GE(delay->getDuration(), 0.5f);
        EXPECT_LT(delay->getDuration(), 0.6f);
        durations.insert(delay->getDuration());
    }
    EXPECT_GT(durations.size(), 1u);
}

} // namespace
