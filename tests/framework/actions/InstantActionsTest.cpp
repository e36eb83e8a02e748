/*
 * Tests small actions that change a node in a single frame, plus a delay of random length, mostly
 * inside sequences. Show and hide work on a node fixed at creation, while the enabled, tag and z
 * order actions work on whichever node runs them. The random delay draws a new length for each
 * pass of a repeated sequence, which is measured here with a clock advanced by hand.
 */
#include "tests/framework/base/FrameworkFixture.h"

#include <cstdlib>
#include <set>
#include <vector>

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
    // Node a runs the sequence but b is the one shown, so the checks look at both.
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
    // The reference keeps the action itself alive when the pool is cleared below; the action in
    // turn is then the only holder of b, which has no parent.
    RefPtr<YKActionShow> show(YKActionShow::create(b));
    EXPECT_EQ(b->getReferenceCount(), before + 1);
    b->setVisible(false);
    AutoreleasePool::getInstance()->clear(); // b's own reference from create() goes
    a->runAction(show);
    step();
    EXPECT_TRUE(b->isVisible());
}

TEST_F(FrameworkTest, SetEnabledInASequenceReachesFrameworkDescendants) {
    YKTestNode* node = addNode(Vec2());
    YKTestNode* child = addNode(Vec2(), node);
    YKTestNode* grandchild = addNode(Vec2(), child);
    // The second argument carries the change down to descendants, through the child to the
    // grandchild.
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
    // On a plain node the tag and enabled actions do nothing but still finish, so the sequence
    // goes on to the z order.
    plain->runAction(Sequence::create(YKActionSetUserTag::create(2.5f), YKActionSetEnabled::create(false, true),
                                      YKActionSetZOrder::create(8), nullptr));
    step();
    step();
    EXPECT_EQ(node->getUserTag(), 2.5f);
    EXPECT_EQ(node->getLocalZOrder(), 6);
    EXPECT_EQ(plain->getLocalZOrder(), 8); // the plain node is not framework: only the z order applies
}

TEST_F(FrameworkTest, ARandomDelayOfEqualBoundsWaitsExactlyThatLong) {
    YKActionDelayTimeRandom* delay = YKActionDelayTimeRandom::create(1.0f, 1.0f);
    EXPECT_EQ(delay->getDuration(), 1.0f);
    EXPECT_EQ(delay->getNewDuration(), 1.0f);
}

// Repeats (random delay, mark) and measures each pass from one mark to the next.
TEST_F(FrameworkTest, ARandomDelayInARepeatedSequenceChangesEveryPass) {
    // A fixed seed makes the drawn delays the same in every run, so the count of distinct lengths
    // cannot vary by chance.
    srand48(7);
    YKTestNode* node = addNode(Vec2());
    float now = 0.0f;
    std::vector<float> marks;
    node->runAction(RepeatForever::create(Sequence::create(YKActionDelayTimeRandom::create(0.2f, 0.8f),
                                                           CallFunc::create([&] { marks.push_back(now); }), nullptr)));
    const float dt = 0.001f;
    // Seven passes of at most 0.8 s need about 5.6 s, so the limit of 8000 frames, or 8 s, only
    // ends the loop if marks stop coming.
    for (int frame = 0; frame < 8000 && marks.size() < 7; ++frame) {
        // The clock moves before the step, so a callback during the step records the time of its
        // own frame.
        now += dt;
        step(dt);
    }
    ASSERT_EQ(marks.size(), 7u);
    std::set<int> lengthsMs;
    for (size_t i = 1; i < marks.size(); ++i) {
        const float pass = marks[i] - marks[i - 1];
        // A mark can only fall on a frame, so a pass may differ from the drawn delay by a frame or
        // so at either end.
        EXPECT_GE(pass, 0.2f - 2 * dt);
        EXPECT_LT(pass, 0.8f + 2 * dt);
        // Rounded to whole milliseconds, 0.4567 s becomes 457, so tiny float differences do not
        // count as new lengths.
        lengthsMs.insert(static_cast<int>(pass * 1000.0f + 0.5f));
    }
    // Seven marks give six passes; asking for four distinct lengths leaves room for a chance
    // repeat.
    EXPECT_GT(lengthsMs.size(), 3u);
}

TEST_F(FrameworkTest, ARandomDelayWithItsBoundsSwappedStaysBetweenThem) {
    srand48(3);
    for (int i = 0; i < 50; ++i) {
        // The larger bound comes first, yet results must stay from 0.5 up to but not including
        // 1.0. Fifty draws make a value outside that range likely to show.
        YKActionDelayTimeRandom* delay = YKActionDelayTimeRandom::create(1.0f, 0.5f);
        EXPECT_GE(delay->getDuration(), 0.5f);
        EXPECT_LT(delay->getDuration(), 1.0f);
    }
}

} // namespace
