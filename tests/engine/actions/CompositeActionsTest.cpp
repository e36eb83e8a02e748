/*
 * Checks how sequences, spawns and repeats divide the time of a step among the actions inside
 * them. A test builds a composite from callbacks, moves and probes, advances it by chosen steps
 * and compares what was recorded. The step lengths are picked so that time falls inside an inner
 * action, exactly on its end or past several of them at once. Probes record each t they receive
 * and how often they were started and stopped, while notes record the order of instants. Cloning
 * and list building are tested without a scene, so those tests clear the autorelease pool
 * themselves.
 */
#include <string>
#include <typeinfo>
#include <vector>

#include "ActionTestSupport.h"

namespace engine::test {
namespace {

// Records named events in order.
struct Journal {
    std::vector<std::string> events;
    // The callback captures the journal's address, so the journal must stay where it is for as
    // long as the action can run.
    CallFunc* note(const std::string& name) {
        return CallFunc::create([this, name] { events.push_back(name); });
    }
};

using Events = std::vector<std::string>;

TEST_F(ActionTest, SequenceRunsZeroLengthStepsAtTheirPointInTimeOnce) {
    Node* node = addNode();
    Journal j;
    // The timeline is a at 0, then b, the empty delay and c together at 0.5, the move from 0.5 to
    // 1.0, and d at 1.0.
    node->runAction(Sequence::create(j.note("a"), DelayTime::create(0.5f), j.note("b"), DelayTime::create(0.0f),
                                     j.note("c"), MoveBy::create(0.5f, {10, 0}), j.note("d"), nullptr));
    step(0.0f);
    EXPECT_EQ(j.events, Events{"a"});
    step(0.25f);
    EXPECT_EQ(j.events, Events{"a"});
    step(0.25f); // exactly at the end of the delay
    EXPECT_EQ(j.events, (Events{"a", "b", "c"}));
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    step(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(5, 0));
    // Total time is now 1.05. The move must stop at its full distance and not run on to 11.
    step(0.3f);
    EXPECT_EQ(j.events, (Events{"a", "b", "c", "d"}));
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceOfOnlyInstantsRunsThemAllInTheFirstStepInOrder) {
    Node* node = addNode();
    Journal j;
    node->runAction(
        Sequence::create(j.note("a"), Hide::create(), j.note("b"), Place::create({3, 4}), j.note("c"), nullptr));
    step(0.016f);
    EXPECT_EQ(j.events, (Events{"a", "b", "c"}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    step(0.016f);
    // The count stays at three, so the finished sequence was not run again.
    EXPECT_EQ(j.events.size(), 3u);
}

TEST_F(ActionTest, SequenceGivesEachStepExactlyOneUpdateAtOneEvenWhenOneStepSkipsSeveral) {
    Node* node = addNode();
    RefPtr<ProbeInterval> first = ProbeInterval::create(0.2f);
    RefPtr<ProbeInterval> second = ProbeInterval::create(0.2f);
    RefPtr<ProbeInterval> third = ProbeInterval::create(0.2f);
    node->runAction(Sequence::create(first.get(), second.get(), third.get(), nullptr));
    step(0.1f);
    // Total time is 0.55. The first probe gets its closing 1.0, the second, lasting from 0.2 to
    // 0.4, is started, ended and stopped within this step, and the third is 0.15 into its 0.2,
    // which gives 0.75.
    step(0.45f); // passes the whole second step
    step(1.0f);
    for (ProbeInterval* p : {first.get(), second.get(), third.get()}) {
        EXPECT_EQ(p->updatesAtOne(), 1);
        EXPECT_EQ(p->starts, 1);
        EXPECT_EQ(p->stops, 1);
    }
    EXPECT_EQ(first->times, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(second->times, (std::vector<float>{1.0f}));
    EXPECT_FLOAT_EQ(third->times.front(), 0.75f);
}

TEST_F(ActionTest, SequenceFollowsTimeForwardAndBackWithinAndAcrossSteps) {
    Node* node = addNode();
    RefPtr<ProbeInterval> first = ProbeInterval::create(1);
    RefPtr<ProbeInterval> second = ProbeInterval::create(1);
    RefPtr<Sequence> seq = Sequence::create(first.get(), second.get(), nullptr);
    // Started and updated directly instead of through the manager, because a running action could
    // not be handed times that go backwards.
    seq->startWithTarget(node);
    // Times within one step, into the second, back into the first (as an
    // ease swinging back does), then the end.
    for (float t : {0.125f, 0.25f, 0.625f, 0.75f, 0.375f, 0.4375f, 1.0f}) seq->update(t);
    // Each probe covers half of the sequence, so 0.125 becomes 0.25 in the first and 0.625 becomes
    // 0.25 in the second. Entering the second closes the first with 1.0. Going back to 0.375
    // restarts the first at 0.75 without sending it a 0, and the final jump to 1.0 closes both
    // again.
    EXPECT_EQ(first->times, (std::vector<float>{0.25f, 0.5f, 1.0f, 0.75f, 0.875f, 1.0f}));
    EXPECT_EQ(second->times, (std::vector<float>{0.25f, 0.5f, 1.0f}));
    for (ProbeInterval* p : {first.get(), second.get()}) {
        // Going back starts the first probe anew and the last jump starts the second anew, hence
        // two starts and two stops for both.
        EXPECT_EQ(p->starts, 2);
        EXPECT_EQ(p->stops, 2);
    }
}

TEST_F(ActionTest, SequenceStartsEachByStepWhereThePreviousOneLeftTheTarget) {
    Node* node = addNode();
    node->runAction(
        Sequence::create(MoveBy::create(1, {10, 0}), MoveBy::create(1, {0, 10}), MoveTo::create(1, {0, 0}), nullptr));
    steps({1.0f});
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    steps({0.5f});
    EXPECT_EQ(node->getPosition(), Vec2(10, 5));
    steps({0.5f, 0.5f});
    // The second move has ended at (10, 10), and MoveTo starts from there, so halfway to the
    // origin is (5, 5). If the start had been taken when the sequence began, the result would be
    // the origin itself.
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

TEST_F(ActionTest, SequenceRunsAgainFromTheStartAfterAStopHalfway) {
    Node* node = addNode();
    Journal j;
    RefPtr<Sequence> seq = Sequence::create(j.note("a"), DelayTime::create(1), j.note("b"), nullptr);
    node->runAction(seq);
    step(0.5f);
    node->stopAction(seq);
    node->runAction(seq);
    // Only 0.75 has passed since the restart. If the half second from before the stop still
    // counted, b would already have been noted.
    steps({0.25f, 0.5f});
    EXPECT_EQ(j.events, (Events{"a", "a"}));
    step(0.25f);
    EXPECT_EQ(j.events, (Events{"a", "a", "b"}));
}

TEST_F(ActionTest, SpawnEndsShortAndZeroLengthActionsOnTheirOwnTime) {
    Node* node = addNode();
    Journal j;
    RefPtr<ProbeInterval> shortOne = ProbeInterval::create(0.5f);
    RefPtr<ProbeInterval> longOne = ProbeInterval::create(1.0f);
    node->runAction(Spawn::create(j.note("now"), shortOne.get(), longOne.get(), FadeTo::create(0.0f, 10), nullptr));
    step(0.25f);
    EXPECT_EQ(j.events, Events{"now"});
    EXPECT_EQ(node->getOpacity(), 10);
    steps({0.5f, 0.5f});
    EXPECT_EQ(j.events, Events{"now"});
    // The spawn lasts as long as its longest action, 1.0. At 0.75 the short probe is past its end
    // and gets a single 1.0, and the last step does not update it again.
    EXPECT_EQ(shortOne->times, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(longOne->times, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnOfOnlyInstantsEndsInOneStep) {
    Node* node = addNode();
    Journal j;
    node->runAction(Spawn::create(j.note("a"), j.note("b"), nullptr));
    step(0.016f);
    EXPECT_EQ(j.events, (Events{"a", "b"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// One run of a repeat: the passes asked for, the step lengths, the calls expected from the end of
// each pass and whether the action should have left its node by then.
struct RepeatCase {
    std::string name;
    unsigned times;
    std::vector<float> dts;
    int expectedCalls;
    bool expectedDone;
};
// Test names and failures show the case by its name.
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatCount : public ActionTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatCount, CallsTheInnerActionOncePerPass) {
    const RepeatCase& c = GetParam();
    Node* node = addNode();
    int calls = 0;
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr), c.times));
    steps(c.dts);
    EXPECT_EQ(calls, c.expectedCalls);
    EXPECT_EQ(node->getNumberOfRunningActions() == 0, c.expectedDone);
}

// A step of 5.0 covers far more than three passes of 0.1 but must still make three calls. After
// 0.15 one pass is complete and the second is halfway, so the action is still running. Zero passes
// end without calling the inner action at all.
INSTANTIATE_TEST_SUITE_P(Cases, RepeatCount,
                         ::testing::Values(RepeatCase{"ThreeByTenths", 3, {0.1f, 0.1f, 0.1f}, 3, true},
                                           RepeatCase{"ThreeInOneBigStep", 3, {5.0f}, 3, true},
                                           RepeatCase{"ThreeHalfway", 3, {0.15f}, 1, false},
                                           RepeatCase{"OnePass", 1, {0.05f, 0.05f}, 1, true},
                                           RepeatCase{"Zero", 0, {0.1f}, 0, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ActionTest, RepeatOfAnInstantRunsItEveryTimeInOneStep) {
    Node* node = addNode();
    int count = 0;
    // The repeat has no length of its own to divide into passes, so the number of runs must come
    // from the count and not from the time.
    node->runAction(Repeat::create(CountingInstant::create(&count), 5));
    step(0.016f);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatRestartsByActionsSoTheyAddUp) {
    Node* node = addNode();
    RefPtr<ProbeInterval> probe = ProbeInterval::create(0.5f);
    node->runAction(
        Spawn::create(Repeat::create(MoveBy::create(0.5f, {10, 0}), 4), Repeat::create(probe.get(), 4), nullptr));
    steps({0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f});
    // Seven steps of 0.3 make 2.1, enough for four passes of 0.5, and most pass ends fall inside a
    // step. Each pass must start from where the last one left the node. Keeping the first start
    // would end at 10, not 40.
    EXPECT_EQ(node->getPosition(), Vec2(40, 0));
    EXPECT_EQ(probe->updatesAtOne(), 4);
    EXPECT_EQ(probe->starts, 4);
    EXPECT_EQ(probe->stops, 4);
}

TEST_F(ActionTest, RepeatForeverNeverEndsAndCarriesLeftOverTimeIntoTheNextPass) {
    Node* node = addNode();
    int calls = 0;
    RefPtr<ProbeInterval> probe = ProbeInterval::create(0.25f);
    node->runAction(RepeatForever::create(Sequence::create(probe.get(), CallFunc::create([&] { ++calls; }), nullptr)));
    // Passes of 0.25 end between steps of 0.1, so the remainder has to flow into the next pass. If
    // it were dropped, each pass would take three steps and ten steps would give three calls
    // instead of four.
    steps(std::vector<float>(10, 0.1f)); // 1.0 s: four passes
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(1.0f); // four more passes within one step
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(probe->updatesAtOne(), 8);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatForeverOfAZeroLengthActionRunsItOncePerStep) {
    Node* node = addNode();
    int count = 0;
    // A zero-length pass uses up no time, so looping until the time is spent would never end. One
    // run per step is the rule instead.
    node->runAction(RepeatForever::create(Sequence::create(CountingInstant::create(&count), nullptr)));
    steps({0.1f, 0.1f, 0.1f});
    EXPECT_EQ(count, 3);
}

TEST(ActionClone, CompositesHoldingAPlainInstantCloneToNull) {
    int count = 0;
    EXPECT_EQ(CountingInstant::create(&count)->clone(), nullptr);
    // The instant cannot be cloned, and the whole composite then clones to null and not to a
    // shorter copy that lacks a step. Composites of cloneable actions, as in the last check, still
    // give a copy.
    EXPECT_EQ(Sequence::create(DelayTime::create(1), CountingInstant::create(&count), nullptr)->clone(), nullptr);
    EXPECT_EQ(Spawn::create(CountingInstant::create(&count), MoveBy::create(1, {1, 1}), nullptr)->clone(), nullptr);
    EXPECT_EQ(Repeat::create(CountingInstant::create(&count), 2)->clone(), nullptr);
    EXPECT_EQ(RepeatForever::create(Sequence::create(CountingInstant::create(&count), nullptr))->clone(), nullptr);
    EXPECT_NE(Sequence::create(DelayTime::create(1), CallFunc::create([] {}), Show::create(), nullptr)->clone(),
              nullptr);
    AutoreleasePool::getInstance()->clear();
}

// A delay whose subclass changes its length; its clone is a plain delay.
class LongerDelay : public DelayTime {
public:
    static LongerDelay* create() {
        auto* d = new LongerDelay();
        d->initWithDuration(1);
        d->autorelease();
        return d;
    }
    void startWithTarget(Node* target) override {
        // Set before the base class starts, so that the delay runs with the new length from its
        // first step.
        setDuration(2);
        DelayTime::startWithTarget(target);
    }
};

TEST_F(ActionTest, DelaySubclassMayChangeItsDurationAndClonesToAPlainDelay) {
    Node* node = addNode();
    node->runAction(LongerDelay::create());
    // Past the original length of 1 but short of the new 2, so the delay must still be running.
    step(1.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(0.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    DelayTime* copy = LongerDelay::create()->clone();
    // typeid on the dereferenced pointer gives the actual class of the object. The subclass has no
    // clone of its own, so the copy is a plain delay, and as the source was never started, its
    // length is still 1.
    EXPECT_EQ(typeid(*copy), typeid(DelayTime));
    EXPECT_EQ(copy->getDuration(), 1.0f);
}

TEST(SequenceCreate, ListEndsAtTheFirstNullAndLogsEntriesAfterIt) {
    LogCapture capture;
    // The first null ends the list, so the second delay is left out of both the count and the
    // duration, and one log line reports it.
    Sequence* seq = Sequence::create(DelayTime::create(1), nullptr, DelayTime::create(2), nullptr);
    EXPECT_EQ(seq->getActions().size(), 1u);
    EXPECT_EQ(seq->getDuration(), 1.0f);
    EXPECT_EQ(capture.count("null entry"), 1u);
    // A missing action in the pair form gives null, whereas an empty list below gives a real
    // sequence of length 0.
    EXPECT_EQ(Sequence::createWithTwoActions(DelayTime::create(1), nullptr), nullptr);
    EXPECT_EQ(Sequence::create()->getDuration(), 0.0f);
    AutoreleasePool::getInstance()->clear();
}

} // namespace
} // namespace engine::test
