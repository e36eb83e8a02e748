/*
 * Drives timeline actions through manual director frames and checks the frame reached, the node's
 * position, and which listener calls and key frame enters happened. Jumps apply their target frame
 * at once, while playing needs the action to be running on a node and steps() to advance it.
 * Listeners are called from inside a jump or a step, so several tests change the play from within
 * a callback and then check which state survives. Tests on Playing share one prepared action;
 * those on TimelineTest build their own from the support helpers.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "TimelineTestSupport.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"

namespace engine::timeline::test {
namespace {

class Playing : public TimelineTest {
protected:
    void SetUp() override {
        TimelineTest::SetUp();
        // Two key frames put x at 0 on frame 0 and at 60 on frame 60, so x equals the current
        // frame number and position checks below double as frame checks.
        _action = actionWith(60, _node, {positionAt(0, 0), positionAt(60, 60)});
        _action->addAnimationInfo({"first", 0, 20});
        _action->addAnimationInfo({"second", 30, 40});
        // Setting a listener replaces this one, so tests that install their own must count in it
        // if they still read _lastFrames.
        _action->setLastFrameCallFunc([this] { ++_lastFrames; });
        _node->runAction(_action);
    }

    // The fixture takes no reference of its own; the pointer must not be used once a test has
    // stopped the action.
    ActionTimeline* _action = nullptr;
    int _lastFrames = 0;
};

TEST_F(Playing, FrameIsTimeTimesSixtyAndTimeAdvancesBySpeed) {
    struct Case {
        float speed;
        int stepCount;
        int frame;
    };
    // Three steps at speed 0.25 make 0.75 of a frame, which counts as frame 0. The node stays at x
    // = 0 too, so positions follow whole frames and not the fraction.
    for (const Case& c : {Case{1.0f, 12, 12}, Case{2.0f, 12, 24}, Case{0.5f, 12, 6}, Case{0.25f, 3, 0}}) {
        _action->setTimeSpeed(c.speed);
        // Jumping to 0 also resets the time, so the cases can share one action without adding up.
        _action->gotoFrameAndPlay(0, false);
        steps(c.stepCount);
        EXPECT_EQ(_action->getCurrentFrame(), c.frame) << "speed " << c.speed;
        EXPECT_FLOAT_EQ(_node->getPositionX(), static_cast<float>(c.frame)) << "speed " << c.speed;
        EXPECT_NEAR(_action->getCurrentTime(), c.stepCount * kFrame * c.speed, 1e-5f);
    }
}

TEST_F(Playing, ANonLoopingPlayStopsAtItsEndFrameAndCallsTheListenerOnce) {
    _action->gotoFrameAndPlay(0, 20, false);
    // One step short of the end, so the next single step must produce both the stop and the call.
    steps(19);
    EXPECT_EQ(_lastFrames, 0);
    EXPECT_TRUE(_action->isPlaying());
    steps(1);
    EXPECT_EQ(_lastFrames, 1);
    EXPECT_FALSE(_action->isPlaying());
    EXPECT_EQ(_action->getCurrentFrame(), 20);
    // Exact equality with no tolerance: the time must land on this very product, because
    // BindingTimeline::isDone compares against it and a sum just below it would keep that action
    // running.
    EXPECT_EQ(_action->getCurrentTime(), _action->getEndFrame() * ActionTimeline::getFrameInterval());
    EXPECT_FLOAT_EQ(_node->getPositionX(), 20.0f);
    // Frames after the end must neither repeat the call nor move the node.
    steps(10);
    EXPECT_EQ(_lastFrames, 1);
    EXPECT_FLOAT_EQ(_node->getPositionX(), 20.0f);
    EXPECT_FALSE(_action->isDone()); // the base action stays on its node
}

TEST_F(Playing, TheLastFrameListenerRunsOncePerPassWhateverTheStepSize) {
    struct Case {
        float dt;
        int stepCount;
        int passes;
    };
    // 20 frames per pass: small steps, exact frames, and steps that jump past the end.
    for (const Case& c : {Case{kFrame / 4, 4 * 50, 2}, Case{kFrame, 60, 3}, Case{kFrame * 25, 3, 3}}) {
        // The cases share the fixture's counter and action, so both start afresh here.
        _lastFrames = 0;
        _action->gotoFrameAndPlay(0, 20, true);
        // 200 quarter steps cover 50 frames and cross the end at 20 and 40, giving two passes.
        // Sixty whole steps give three, and three steps of 25 frames each pass the end once.
        steps(c.stepCount, c.dt);
        EXPECT_EQ(_lastFrames, c.passes) << "dt " << c.dt;
        EXPECT_TRUE(_action->isPlaying());
    }
}

TEST_F(Playing, ALoopStartsItsNextPassAtTheStartFrame) {
    _action->gotoFrameAndPlay(10, 20, true);
    // The jump itself places the node; no step has run yet.
    EXPECT_FLOAT_EQ(_node->getPositionX(), 10.0f);
    // Reaching frame 20 and returning to 10 happen in the same step, so a pass from 10 to 20 takes
    // 10 steps and not 11. The end frame is not visible from outside after that step.
    steps(10);
    EXPECT_EQ(_lastFrames, 1);
    EXPECT_EQ(_action->getCurrentFrame(), 10);
    EXPECT_FLOAT_EQ(_node->getPositionX(), 10.0f);
    steps(5);
    EXPECT_EQ(_action->getCurrentFrame(), 15);
    EXPECT_FLOAT_EQ(_node->getPositionX(), 15.0f);
}

TEST_F(Playing, PlayByNameRunsTheNamedRangeAndAnUnknownNameDoesNothing) {
    _action->play("second", false);
    EXPECT_EQ(_action->getStartFrame(), 30);
    EXPECT_EQ(_action->getEndFrame(), 40);
    EXPECT_FLOAT_EQ(_node->getPositionX(), 30.0f);
    // Moves to frame 34, a place that neither range starts at, so that an unwanted restart by the
    // next call would show.
    steps(4);
    {
        LogCapture log;
        // An unknown name logs one line and leaves frame, range and loop flag as they were. Asking
        // for a loop here is what gives the isLoop check below its meaning.
        _action->play("no such animation", true);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_EQ(_action->getCurrentFrame(), 34);
    EXPECT_FALSE(_action->isLoop());
    // The interrupted play still has its old end: 34 plus 6 steps reaches 40 and calls the
    // listener.
    steps(6);
    EXPECT_EQ(_lastFrames, 1);
    EXPECT_FLOAT_EQ(_node->getPositionX(), 40.0f);
}

TEST_F(Playing, PauseResumeAndGotoFrameAndPause) {
    _action->gotoFrameAndPlay(0, false);
    steps(5);
    _action->pause();
    // Time spent paused is not caught up later: 5 frames, 5 paused steps and 5 more frames end at
    // 10, not 15.
    steps(5);
    EXPECT_EQ(_action->getCurrentFrame(), 5);
    _action->resume();
    steps(5);
    EXPECT_EQ(_action->getCurrentFrame(), 10);
    _action->gotoFrameAndPause(33);
    EXPECT_FALSE(_action->isPlaying());
    EXPECT_FLOAT_EQ(_node->getPositionX(), 33.0f);
    steps(5);
    EXPECT_FLOAT_EQ(_node->getPositionX(), 33.0f);
}

TEST_F(Playing, OutOfRangeIndexesAreKeptWithinTheDuration) {
    LogCapture log;
    // Start, end and current frame are each clamped to 0..60, so -5, 500 and 70 become 0, 60 and
    // 60. The three corrections share a single log line.
    _action->gotoFrameAndPlay(-5, 500, 70, false);
    EXPECT_EQ(_action->getStartFrame(), 0);
    EXPECT_EQ(_action->getEndFrame(), 60);
    EXPECT_EQ(_action->getCurrentFrame(), 60);
    EXPECT_EQ(log.lines().size(), 1u);
    _action->gotoFrameAndPause(-1);
    EXPECT_EQ(_action->getCurrentFrame(), 0);
}

TEST_F(Playing, AListenerThatRestartsThePlayHasTheLastWord) {
    _action->setLastFrameCallFunc([this] {
        // Only the first end restarts the play; the second, at frame 40, just counts, so the play
        // can finish.
        if (++_lastFrames == 1) _action->gotoFrameAndPlay(30, 40, false);
    });
    _action->gotoFrameAndPlay(0, 10, false);
    steps(10);
    EXPECT_TRUE(_action->isPlaying());
    // Still 30 after the step that reached frame 10: neither the stop at the old end nor any
    // leftover time may override what the listener set.
    EXPECT_EQ(_action->getCurrentFrame(), 30);
    steps(10);
    EXPECT_EQ(_lastFrames, 2);
    EXPECT_FALSE(_action->isPlaying());
    EXPECT_FLOAT_EQ(_node->getPositionX(), 40.0f);
}

TEST_F(Playing, AListenerThatPausesALoopKeepsItAtTheEndFrame) {
    _action->setLastFrameCallFunc([this] {
        ++_lastFrames;
        _action->pause();
    });
    _action->gotoFrameAndPlay(0, 10, true);
    // Six steps make 9 frames and the seventh 10.5, where the listener pauses. The loop must then
    // neither wrap to 0 nor keep the extra half frame, and the five remaining steps change
    // nothing.
    steps(12, kFrame * 1.5f); // the end is passed, not hit
    EXPECT_EQ(_lastFrames, 1);
    EXPECT_FALSE(_action->isPlaying());
    EXPECT_EQ(_action->getCurrentFrame(), 10);
    EXPECT_EQ(_action->getCurrentTime(), 10 * ActionTimeline::getFrameInterval());
    EXPECT_FLOAT_EQ(_node->getPositionX(), 10.0f);
}

TEST_F(Playing, AListenerMayStopTheActionAndDropItsNode) {
    _action->setLastFrameCallFunc([this] {
        // Both calls run while the action's own step is still on the stack and may release the
        // action and its node. The test therefore reads neither _action nor _node afterwards, only
        // the manager's count.
        _node->stopAllActions();
        _node->removeFromParent();
    });
    _action->gotoFrameAndPlay(0, 5, true);
    steps(10);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(TimelineTest, KeyFrameChangesEnterFramesForwardsAndBackwards) {
    std::vector<std::string> enters;
    // The key frames are handed over as 20, 0, 10; the enters below come out right only if the
    // timeline sorts them by index.
    ActionTimeline* action = actionWith(
        30, _node,
        {RecordingFrame::create(20, &enters), RecordingFrame::create(0, &enters), RecordingFrame::create(10, &enters)});
    _node->runAction(action);
    action->gotoFrameAndPause(15);
    action->gotoFrameAndPlay(5, 25, false);
    steps(7); // frames 6..12: the key frame changes at 10
    Timeline* timeline = action->getTimelines().at(0);
    timeline->stepToFrame(3); // backwards to the previous key frame
    timeline->stepToFrame(4); // same key frame: no enter
    // Going from 4 to 25 passes key frame 10 without entering it; only the key frame that holds at
    // the target is entered.
    timeline->stepToFrame(25);
    EXPECT_EQ(enters, (std::vector<std::string>{"10>20@15", "0>10@5", "10>20@10", "0>10@3", "20>none@25"}));
}

TEST_F(TimelineTest, TweensApplyTheProgressBetweenKeyFrames) {
    std::vector<std::string> enters;
    RecordingFrame* from = RecordingFrame::create(0, &enters);
    ActionTimeline* action = actionWith(4, _node, {from, RecordingFrame::create(4, &enters)});
    _node->runAction(action);
    action->gotoFrameAndPlay(0, false);
    steps(4);
    // Progress is the frame's share of the way to the next key frame, so frame 1 of 4 gives 0.25.
    // The 0.0 comes from the jump before any step, and 1.0 never arrives because frame 4 already
    // belongs to the second key frame.
    EXPECT_EQ(from->applied, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(enters, (std::vector<std::string>{"0>4@0", "4>none@4"}));
}

TEST_F(TimelineTest, ALoopReentersItsKeyFramesEveryPass) {
    std::vector<std::string> enters;
    ActionTimeline* action = actionWith(3, _node, {RecordingFrame::create(0, &enters)});
    _node->runAction(action);
    action->gotoFrameAndPlay(0, 3, true);
    // Six steps are two passes of three frames. The jump gives the first enter and each return to
    // frame 0 another, although the holding key frame never changes.
    steps(6);
    // The end frame falls under the same key frame; each new pass enters it again.
    EXPECT_EQ(enters, (std::vector<std::string>{"0>none@0", "0>none@0", "0>none@0"}));
}

TEST_F(TimelineTest, EventsReachTheListenerInsideThePlayingRangeOnly) {
    ActionTimeline* action =
        actionWith(20, _node, {eventAt(2, "before"), eventAt(5, "hit"), eventAt(8, "end"), eventAt(15, "after")});
    std::vector<std::string> events;
    // The cast holds because the action's only timeline contains nothing but event frames.
    action->setFrameEventCallFunc([&](Frame* frame) { events.push_back(static_cast<EventFrame*>(frame)->getEvent()); });
    _node->runAction(action);
    action->gotoFrameAndPause(5); // a jump while paused is no event
    action->gotoFrameAndPlay(4, 8, true);
    // Steps run 5, 6, 7, 8 and again 5 to 8 after returning to 4. Key frame 2 holds at frame 4,
    // but its index lies before the range, so "before" stays silent.
    steps(8);
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "end", "hit", "end"}));
}

TEST_F(TimelineTest, AnEventListenerThatJumpsWinsOverTheRestOfTheStep) {
    ActionTimeline* action = actionWith(20, _node, {eventAt(10, "jump")}, 1);
    // If the interrupted step went on after the jump, this timeline could still write x = 10 over
    // the 3 set by the listener.
    action->addTimeline(timelineWith(_node, {positionAt(0, 0), positionAt(20, 20)}, 2));
    int events = 0;
    action->setFrameEventCallFunc([&](Frame*) {
        ++events;
        action->gotoFrameAndPlay(3, 20, false);
    });
    _node->runAction(action);
    action->gotoFrameAndPlay(0, 20, false);
    steps(10);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(action->getCurrentFrame(), 3);
    EXPECT_FLOAT_EQ(_node->getPositionX(), 3.0f);
}

TEST_F(TimelineTest, AListenerThatKeepsJumpingOntoItsOwnEventIsStopped) {
    ActionTimeline* action = actionWith(20, _node, {eventAt(0, "again")});
    int events = 0;
    action->setFrameEventCallFunc([&](Frame*) {
        ++events;
        // Frame 0 carries the event, so this jump calls the listener again from inside itself. The
        // action has to break the chain by stopping the play and logging, or it would never end.
        action->gotoFrameAndPlay(0, 20, false);
    });
    _node->runAction(action);
    LogCapture log;
    // No steps follow: the event fires within the jump, so the whole chain is over when this call
    // returns.
    action->gotoFrameAndPlay(0, 20, false);
    EXPECT_FALSE(action->isPlaying());
    EXPECT_LT(events, 20);
    EXPECT_TRUE(log.contains("restarting"));
}

TEST_F(TimelineTest, TheFirstKeyFrameHoldsBeforeItsIndexAndIsEnteredWhenReached) {
    std::vector<std::string> enters;
    ActionTimeline* action =
        actionWith(10, _node, {RecordingFrame::create(3, &enters), RecordingFrame::create(6, &enters)});
    _node->runAction(action);
    action->gotoFrameAndPlay(0, false);
    steps(4);
    // Key frame 3 supplies the values from frame 0 and is entered there, then entered a second
    // time when the play really arrives at 3.
    EXPECT_EQ(enters, (std::vector<std::string>{"3>6@0", "3>6@3"}));
}

TEST_F(TimelineTest, TimelinesWithoutNodeAreSkipped) {
    Node* other = Node::create();
    _scene->addChild(other);
    ActionTimeline* action = actionWith(10, nullptr, {positionAt(0, 0), positionAt(10, 10)}, 7);
    _node->runAction(action);
    action->gotoFrameAndPlay(0, false);
    steps(5);
    EXPECT_EQ(_node->getPositionX(), 0.0f);
    const Vector<Timeline*>& tagged = action->getTimelinesByActionTag(7);
    ASSERT_EQ(tagged.size(), 1u);
    // Binding in the middle of a play is allowed. Time went on while the timeline had no node, so
    // the next step puts it at frame 6 and not at 1.
    tagged.at(0)->setNode(other);
    steps(1);
    EXPECT_FLOAT_EQ(other->getPositionX(), 6.0f);
    EXPECT_TRUE(action->getTimelinesByActionTag(8).empty());
}

TEST_F(TimelineTest, FramesStaySortedAndCanBeRemoved) {
    Timeline* timeline =
        timelineWith(_node, {positionAt(30, 3), positionAt(10, 1), positionAt(20, 2), positionAt(10, 9)});
    std::vector<int> indexes;
    for (Frame* frame : timeline->getFrames()) indexes.push_back(frame->getFrameIndex());
    EXPECT_EQ(indexes, (std::vector<int>{10, 10, 20, 30}));
    // Frames with equal indexes keep the order in which they were added, so x = 9 wins over x = 1.
    timeline->stepToFrame(10); // of two frames at 10, the later one holds
    EXPECT_EQ(_node->getPositionX(), 9.0f);
    Frame* last = timeline->getFrames().back();
    timeline->removeFrame(last);
    // A removed frame loses its links to timeline and node. The test holds no reference to it, so
    // these reads must come before any director frame drains the autorelease pool.
    EXPECT_EQ(last->getTimeline(), nullptr);
    EXPECT_EQ(last->getNode(), nullptr);
    // With 30 gone, key frame 20 is the last one and holds its x = 2 for all later frames.
    timeline->stepToFrame(40);
    EXPECT_EQ(_node->getPositionX(), 2.0f);
}

TEST_F(TimelineTest, TimelinesAreFiledByActionTagAndRemovable) {
    ActionTimeline* action = ActionTimeline::create();
    Timeline* a = timelineWith(nullptr, {}, 5);
    Timeline* b = timelineWith(nullptr, {}, 5);
    Timeline* c = timelineWith(nullptr, {}, 2);
    for (Timeline* t : {a, b, c}) action->addTimeline(t);
    action->addTimeline(a); // once only
    EXPECT_EQ(action->getTimelines().size(), 3u);
    EXPECT_EQ(action->getTimelinesByActionTag(5).size(), 2u);
    EXPECT_EQ(a->getActionTimeline(), action);
    action->removeTimeline(a);
    action->removeTimeline(c);
    EXPECT_EQ(a->getActionTimeline(), nullptr);
    EXPECT_EQ(action->getTimelines().size(), 1u);
    EXPECT_EQ(action->getTimelinesByActionTag(5).at(0), b);
    // Removing the last timeline of a tag removes the tag's map entry as well, instead of leaving
    // an empty list.
    EXPECT_EQ(action->getTimelineMap().count(2), 0u);
}

TEST_F(TimelineTest, AnimationInfosByName) {
    ActionTimeline* action = ActionTimeline::create();
    action->addAnimationInfo({"show", 0, 30});
    action->addAnimationInfo({"show", 5, 35});
    EXPECT_TRUE(action->IsAnimationInfoExists("show"));
    EXPECT_FALSE(action->IsAnimationInfoExists("Show"));
    // A second info of the same name replaces the first, which is also why one removal below
    // empties the list. Names are case-sensitive.
    EXPECT_EQ(action->getAnimationInfo("show").startIndex, 5);
    EXPECT_EQ(action->getAnimationInfo("missing").name, "");
    action->removeAnimationInfo("show");
    EXPECT_TRUE(action->getAnimationInfos().empty());
}

TEST_F(TimelineTest, CloneCopiesTimelinesFramesAndInfosButNotListenersOrNodes) {
    ActionTimeline* action = ActionTimeline::create();
    action->setDuration(40);
    action->setTimeSpeed(2.0f);
    action->setTag(99);
    action->addTimeline(timelineWith(_node, {positionAt(0, 0), positionAt(40, 80, 0, 4)}, 9));
    action->addTimeline(timelineWith(_node, {eventAt(3, "go")}, 4));
    action->addAnimationInfo({"all", 0, 40});
    int calls = 0;
    action->setLastFrameCallFunc([&] { ++calls; });
    action->setFrameEventCallFunc([&](Frame*) { ++calls; });

    ActionTimeline* copy = action->clone();
    EXPECT_EQ(copy->getDuration(), 40);
    EXPECT_EQ(copy->getTimeSpeed(), 2.0f);
    EXPECT_NE(copy->getTag(), 99);
    EXPECT_TRUE(copy->IsAnimationInfoExists("all"));
    ASSERT_EQ(copy->getTimelines().size(), 2u);
    EXPECT_EQ(copy->getTimelines().at(0)->getActionTag(), 4); // ascending action tag
    Timeline* positions = copy->getTimelines().at(1);
    EXPECT_EQ(positions->getNode(), nullptr);
    ASSERT_EQ(positions->getFrames().size(), 2u);
    auto* second = dynamic_cast<PositionFrame*>(positions->getFrames().at(1));
    ASSERT_NE(second, nullptr);
    // The original lists timelines in the order added, so its positions are at 0, while the copy
    // has them at 1. Different pointers show that frames are cloned and not shared.
    EXPECT_NE(second, action->getTimelines().at(0)->getFrames().at(1));
    EXPECT_EQ(second->getX(), 80.0f);
    EXPECT_EQ(second->getTweenType(), 4);
    EXPECT_EQ(second->getTimeline(), positions);

    // The copy starts without nodes, and timelines without a node are skipped, so both are bound
    // before it runs.
    positions->setNode(_node);
    copy->getTimelines().at(0)->setNode(_node);
    _node->runAction(copy);
    copy->gotoFrameAndPlay(0, false);
    // At the copied speed of 2, twenty steps cover all 40 frames. The event at 3 and the end are
    // both passed, so a listener carried over would have raised calls.
    steps(20);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(copy->isPlaying());
}

// The way a subclass binds nodes by action tag and ends a play.
class BindingTimeline : public ActionTimeline {
public:
    static BindingTimeline* create() {
        auto* action = new BindingTimeline();
        action->init();
        action->autorelease();
        return action;
    }
    void startWithTarget(Node* target) override {
        ActionTimeline::startWithTarget(target);
        for (Node* child : target->getChildren()) {
            // The user data is a number stored in the pointer itself and is never dereferenced;
            // null reads as tag 0. If two children share a tag, the later one takes over its
            // timelines.
            int tag = static_cast<int>(reinterpret_cast<intptr_t>(child->getUserData()));
            for (Timeline* timeline : getTimelinesByActionTag(tag)) timeline->setNode(child);
        }
    }
    // Not playing is not enough, since a pause also reports that: paused at frame 5 of 30, the
    // time is below the end and the action stays on its node.
    bool isDone() const override { return !isPlaying() && getCurrentTime() >= getEndFrame() * getFrameInterval(); }
};

TEST_F(TimelineTest, ASubclassBindsByTagAndEndsCleanly) {
    Node* child = Node::create();
    child->setUserData(reinterpret_cast<void*>(intptr_t{12}));
    _node->addChild(child);
    BindingTimeline* action = BindingTimeline::create();
    action->setDuration(30);
    action->addTimeline(timelineWith(nullptr, {positionAt(0, 0), positionAt(30, 30)}, 12));
    // The play is set up before the action has a target; runAction then starts it and binds the
    // child by tag 12.
    action->gotoFrameAndPlay(0, 30, false);
    _node->runAction(action);
    steps(10);
    EXPECT_FLOAT_EQ(child->getPositionX(), 10.0f);
    EXPECT_EQ(_node->getNumberOfRunningActions(), 1u);
    steps(20);
    EXPECT_FLOAT_EQ(child->getPositionX(), 30.0f);
    EXPECT_EQ(_node->getNumberOfRunningActions(), 0u);
}

} // namespace
} // namespace engine::timeline::test
