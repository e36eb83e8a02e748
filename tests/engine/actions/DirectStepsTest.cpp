/*
 * Runs identical repeated sequences on two nodes, one built from the engine's action classes and
 * one from subclasses that override nothing, and compares the nodes after each frame.
 * RecordingNode logs each position and opacity set on it, so the two runs can also be compared
 * call by call, not just by their final state. A last test puts a subclass with its own update
 * into a plain sequence and checks through its recorded times that this update is the one that
 * runs.
 */
#include <cstdint>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/base/CreateAutoreleased.h"

namespace engine::test {
namespace {

// Subclasses that change nothing: a repeat of a sequence of them runs every
// update through the virtual calls, which must give what the direct calls
// give for the plain classes.
class PlainMoveBy : public MoveBy {
public:
    // Hides MoveBy::create, so a call through PlainMoveBy builds the subclass. The other Plain
    // classes need their own create for the same reason.
    static PlainMoveBy* create(float duration, const Vec2& delta) {
        return createAutoreleased<PlainMoveBy>(
            [&](PlainMoveBy& action) { return action.initWithDuration(duration, delta); });
    }
};

class PlainMoveTo : public MoveTo {
public:
    static PlainMoveTo* create(float duration, const Vec2& position) {
        return createAutoreleased<PlainMoveTo>(
            [&](PlainMoveTo& action) { return action.initWithDuration(duration, position); });
    }
};

class PlainFadeTo : public FadeTo {
public:
    static PlainFadeTo* create(float duration, uint8_t opacity) {
        return createAutoreleased<PlainFadeTo>(
            [&](PlainFadeTo& action) { return action.initWithDuration(duration, opacity); });
    }
};

class PlainDelay : public DelayTime {
public:
    static PlainDelay* create(float duration) {
        return createAutoreleased<PlainDelay>([&](PlainDelay& action) { return action.initWithDuration(duration); });
    }
};

class PlainSequence : public Sequence {
public:
    // Takes a vector, so the list needs no closing nullptr, unlike the Sequence::create calls in
    // the tests below.
    static PlainSequence* create(const std::vector<FiniteTimeAction*>& actions) {
        return createAutoreleased<PlainSequence>(
            [&](PlainSequence& action) { return action.initWithActions(actions); });
    }
};

class PlainRepeatForever : public RepeatForever {
public:
    static PlainRepeatForever* create(ActionInterval* inner) {
        return createAutoreleased<PlainRepeatForever>(
            [&](PlainRepeatForever& action) { return action.initWithAction(inner); });
    }
};

// A node that records every position and opacity it is given.
class RecordingNode : public Node {
public:
    static RecordingNode* create() {
        return createAutoreleased<RecordingNode>([&](RecordingNode& node) { return node.init(); });
    }
    void setPosition(const Vec2& position) override {
        // Logged before forwarding and without comparing to the current value, so a repeated set
        // of the same position still counts as a call.
        positions.push_back(position);
        Node::setPosition(position);
    }
    void setOpacity(uint8_t opacity) override {
        opacities.push_back(opacity);
        Node::setOpacity(opacity);
    }
    std::vector<Vec2> positions;
    std::vector<uint8_t> opacities;
};

// Frame lengths: regular frames, zero, one landing on a phase boundary,
// tiny, huge (many passes in one step) and uneven ones.
std::vector<float> frameLengths() {
    std::vector<float> dts;
    for (int i = 0; i < 40; ++i) dts.push_back(1.0f / 60.0f);
    for (float dt : {0.0f, 0.0f, 0.25f, 0.5f, 1e-7f, 0.1f, 1e6f, 0.0f, 0.7f, 3.3f, 1.0f / 30.0f, 0.49999f, 1e-3f})
        dts.push_back(dt);
    // Cycles through 0, 0.013 up to 0.078 s, so each seventh frame is a zero step in the middle of
    // a running pass.
    for (int i = 0; i < 100; ++i) dts.push_back(0.013f * float(i % 7));
    return dts;
}

TEST_F(ActionTest, RepeatedSequencesOfPlainAndSubclassedStepsGiveTheSameValuesEveryFrame) {
    RecordingNode* direct = RecordingNode::create();
    RecordingNode* overridden = RecordingNode::create();
    for (RecordingNode* node : {direct, overridden}) {
        _scene->addChild(node);
        // These calls are logged too. Both nodes get the same ones, so their logs stay comparable
        // from the first entry.
        node->setPosition(Vec2(3.5f, -2.25f));
        node->setOpacity(200);
    }
    // One pass lasts 1.6 s, so the 1e6 s frame spans 625000 passes. The two zero-length steps at
    // the end take effect within the pass: MoveTo leaves (-5, 9), the last MoveBy makes it (-4,
    // 10), and the next pass starts from there at opacity 255.
    direct->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.5f, {12, 7}), FadeTo::create(0.5f, 64), DelayTime::create(0.1f), MoveTo::create(0.3f, {-5, 9}),
        FadeOut::create(0.2f), FadeIn::create(0.0f), MoveBy::create(0.0f, {1, 1}), nullptr)));
    // PlainFadeTo to 0 and to 255 stands in for FadeOut and FadeIn. Durations and end values must
    // match the direct list step by step, or the comparison means nothing.
    overridden->runAction(PlainRepeatForever::create(PlainSequence::create(
        {PlainMoveBy::create(0.5f, {12, 7}), PlainFadeTo::create(0.5f, 64), PlainDelay::create(0.1f),
         PlainMoveTo::create(0.3f, {-5, 9}), PlainFadeTo::create(0.2f, 0), PlainFadeTo::create(0.0f, 255),
         PlainMoveBy::create(0.0f, {1, 1})})));
    // Two steps of exactly known types, as the sequence keeps them inside itself.
    RecordingNode* pairDirect = RecordingNode::create();
    RecordingNode* pairOverridden = RecordingNode::create();
    for (RecordingNode* node : {pairDirect, pairOverridden}) _scene->addChild(node);
    pairDirect->runAction(
        RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {12, 7}), FadeTo::create(0.5f, 64), nullptr)));
    pairOverridden->runAction(PlainRepeatForever::create(
        PlainSequence::create({PlainMoveBy::create(0.5f, {12, 7}), PlainFadeTo::create(0.5f, 64)})));

    // Asserting inside the loop stops at the first frame that differs, so the printed dt belongs
    // to the cause and not to a later consequence.
    for (float dt : frameLengths()) {
        step(dt);
        ASSERT_EQ(direct->getPosition(), overridden->getPosition()) << "dt " << dt;
        ASSERT_EQ(direct->getOpacity(), overridden->getOpacity()) << "dt " << dt;
        ASSERT_EQ(pairDirect->getPosition(), pairOverridden->getPosition()) << "dt " << dt;
        ASSERT_EQ(pairDirect->getOpacity(), pairOverridden->getOpacity()) << "dt " << dt;
    }
    // The same calls, in the same order, with the same values.
    EXPECT_EQ(direct->positions, overridden->positions);
    // Equal state after a frame can hide an extra, missing or swapped setter call within it; the
    // logs show these.
    EXPECT_EQ(direct->opacities, overridden->opacities);
    EXPECT_EQ(pairDirect->positions, pairOverridden->positions);
    EXPECT_EQ(pairDirect->opacities, pairOverridden->opacities);
    // Two empty logs would compare equal, so these bounds make sure that the actions really drove
    // the nodes.
    EXPECT_GT(pairDirect->positions.size(), 40u);
    EXPECT_GT(pairDirect->opacities.size(), 20u);
}

// A move whose subclass replaces its update: the sequence must call it.
class HalfMoveBy : public MoveBy {
public:
    static HalfMoveBy* create(float duration, const Vec2& delta) {
        return createAutoreleased<HalfMoveBy>(
            [&](HalfMoveBy& action) { return action.initWithDuration(duration, delta); });
    }
    // Records the time as the sequence passes it, then hands half of it to the base, so a skipped
    // override shows both in times and in the position.
    void update(float t) override {
        times.push_back(t);
        MoveBy::update(t * 0.5f);
    }
    std::vector<float> times;
};

TEST_F(ActionTest, RepeatedSequenceCallsTheUpdateOfAStepSubclass) {
    Node* node = addNode();
    // The reference keeps the step alive for reading times, independent of what the sequence
    // holds.
    RefPtr<HalfMoveBy> move = HalfMoveBy::create(1.0f, {10, 0});
    node->runAction(RepeatForever::create(Sequence::create(move.get(), DelayTime::create(1.0f), nullptr)));
    step(0.0f);
    // The override sees 0.5 and the base 0.25, so the node is at 10 * 0.25 = 2.5. A direct call of
    // MoveBy::update would put it at 5.
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(2.5f, 0));
    // Elapsed time is now 0.75 of the first step's second: the base gets 0.375, which gives 3.75.
    step(0.25f);
    EXPECT_EQ(move->times, (std::vector<float>{0.0f, 0.5f, 0.75f}));
    EXPECT_EQ(node->getPosition(), Vec2(3.75f, 0));
}

} // namespace
} // namespace engine::test
