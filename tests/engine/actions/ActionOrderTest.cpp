/*
 * Pins down the order in which the manager steps its targets and the actions on each target. A
 * NamedStep writes its name into the fixture's journal at every update, and frame() clears the
 * journal, advances one step and returns the names written. Changes in the middle of an update
 * come mainly from hooks that a NamedStep fires at its first step. Comparing successive frames
 * then shows who was skipped in the current frame and where additions ended up afterwards.
 */
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

// A long interval that writes its name into a journal at every step and
// runs a hook at its first step.
class NamedStep : public ActionInterval {
public:
    // The journal is borrowed and must outlive the action. At 0.1 per frame the length of 1000 is
    // far out of reach, so a name disappears from the journal because its action was stopped or
    // paused, never because it finished.
    static NamedStep* create(const std::string& name, Journal* journal, std::function<void()> firstStep = nullptr) {
        auto* action = new NamedStep();
        action->initWithDuration(1000);
        action->_name = name;
        action->_journal = journal;
        action->_firstStep = std::move(firstStep);
        action->autorelease();
        return action;
    }
    void update(float) override {
        _journal->push_back(_name);
        // The exchange empties the member before the hook is called, so the hook runs once even if
        // the action is stepped again. The hook may stop this very action, so nothing of the
        // action is touched after the call.
        if (_firstStep) std::exchange(_firstStep, nullptr)();
    }
    // The copy shares the journal and the name but not the hook.
    NamedStep* clone() const override { return create(_name, _journal); }
    NamedStep* reverse() const override { return clone(); }

private:
    std::string _name;
    Journal* _journal = nullptr;
    std::function<void()> _firstStep;
};

class ActionOrderTest : public ActionTest {
protected:
    // Clearing first means the result holds the names of this one frame. It is returned as a copy,
    // since the next call reuses the journal.
    Journal frame() {
        journal.clear();
        step(0.1f);
        return journal;
    }
    NamedStep* named(const std::string& name, std::function<void()> firstStep = nullptr) {
        return NamedStep::create(name, &journal, std::move(firstStep));
    }
    Journal journal;
};

TEST_F(ActionOrderTest, TargetsStepInOrderOfTheirFirstActionAndActionsInOrderOfAddition) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    b->runAction(named("b1"));
    a->runAction(named("a1"));
    c->runAction(named("c1"));
    b->runAction(named("b2"));
    a->runAction(named("a2"));
    // The order follows the first runAction of each target, not the creation of the nodes. The
    // action b2 was added after a1 and c1 but still steps with b1, because a target's actions run
    // together.
    EXPECT_EQ(frame(), (Journal{"b1", "b2", "a1", "a2", "c1"}));
}

TEST_F(ActionOrderTest, ActionsAddedDuringAnUpdateJoinTheEndOfTheirTargetsAtTheNextFrame) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    a->runAction(named("a1", [&] {
        c->runAction(named("c2"));
        a->runAction(named("a3"));
        b->runAction(named("b1")); // a target new to the manager
    }));
    a->runAction(named("a2"));
    c->runAction(named("c1"));
    // The action c2 waits for the next frame although the turn of c is still to come when it is
    // added. In that next frame b, new to the manager, steps after the targets already there.
    EXPECT_EQ(frame(), (Journal{"a1", "a2", "c1"}));
    EXPECT_EQ(frame(), (Journal{"a1", "a2", "a3", "c1", "c2", "b1"}));
}

TEST_F(ActionOrderTest, RemovalsDuringAnUpdateSkipTheRemovedAndKeepTheRestInOrder) {
    Node* a = addNode();
    Node* b = addNode();
    // Kept in references because the hook stops them in the middle of an update, and captured by
    // reference so that the hook can name them.
    RefPtr<Action> a1, a3, b1;
    a1 = named("a1");
    a3 = named("a3");
    b1 = named("b1");
    a->runAction(a1);
    a->runAction(named("a2", [&] {
        a->stopAction(a1); // already stepped this frame
        a->stopAction(a3); // not yet: it misses this frame
        b->stopAction(b1); // the whole of b goes
    }));
    a->runAction(a3);
    a->runAction(named("a4"));
    b->runAction(b1);
    EXPECT_EQ(frame(), (Journal{"a1", "a2", "a4"}));
    EXPECT_EQ(frame(), (Journal{"a2", "a4"}));
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionOrderTest, PausingDuringAnUpdateStopsTheRestOfThatTargetAndResumingAWaitingOneStepsIt) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    manager()->pauseTarget(c);
    // a pauses itself from a plain action; b from a step of a repeated
    // sequence (the inline path), which also resumes c before its turn.
    a->runAction(named("a1", [&] { manager()->pauseTarget(a); }));
    a->runAction(named("a2"));
    b->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] {
                                                            journal.push_back("b1");
                                                            manager()->pauseTarget(b);
                                                            manager()->resumeTarget(c);
                                                        }),
                                                        DelayTime::create(1000), nullptr)));
    b->runAction(named("b2"));
    c->runAction(named("c1"));
    // Pausing a skips a2 and pausing b skips b2 within the same frame, while c, resumed before its
    // turn, still steps.
    EXPECT_EQ(frame(), (Journal{"a1", "b1", "c1"}));
    EXPECT_EQ(frame(), (Journal{"c1"}));
    manager()->resumeTarget(a);
    manager()->resumeTarget(b);
    // The hook of a1 is spent, so a is not paused again. The sequence on b is now inside its long
    // delay and so writes no b1.
    EXPECT_EQ(frame(), (Journal{"a1", "a2", "b2", "c1"}));
}

TEST_F(ActionOrderTest, AnActionRemovedAndAddedAgainMovesToTheEnd) {
    Node* a = addNode();
    RefPtr<Action> a1 = named("a1");
    a->runAction(a1);
    a->runAction(named("a2"));
    a->runAction(named("a3"));
    a->stopAction(a1);
    a->runAction(a1);
    EXPECT_EQ(frame(), (Journal{"a2", "a3", "a1"}));
}

TEST_F(ActionOrderTest, ATargetLeftWithoutActionsGoesToTheEndWhenItRunsOneAgain) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    a->runAction(named("a1"));
    b->runAction(named("b1", [&] { b->stopAllActions(); }));
    c->runAction(named("c1"));
    EXPECT_EQ(frame(), (Journal{"a1", "b1", "c1"}));
    b->runAction(named("b2"));
    // The target b lost its place when its last action went, so b2 puts it behind c. The same
    // happens to a below, where the emptying is done between two frames.
    EXPECT_EQ(frame(), (Journal{"a1", "c1", "b2"}));
    a->stopAllActions();
    a->runAction(named("a2"));
    EXPECT_EQ(frame(), (Journal{"c1", "b2", "a2"}));
}

TEST_F(ActionOrderTest, ATargetEmptiedAndRefilledInOneUpdateKeepsItsPlace) {
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(named("a1", [&] {
        // Here the target is empty only for a moment within its own turn. It keeps its place ahead
        // of b, unlike a target that is still empty when the update ends.
        a->stopAllActions();
        a->runAction(named("a2"));
    }));
    b->runAction(named("b1"));
    EXPECT_EQ(frame(), (Journal{"a1", "b1"}));
    EXPECT_EQ(frame(), (Journal{"a2", "b1"}));
}

TEST_F(ActionOrderTest, StoppingByTagTakesTheFirstWithThatTag) {
    Node* a = addNode();
    for (const char* name : {"x1", "y", "x2"}) {
        Action* action = named(name);
        // Gives x1 and x2 the tag 7 and y the tag 8. Stopping by tag 7 takes x1 and leaves x2 with
        // the same tag.
        action->setTag(name[0] == 'x' ? 7 : 8);
        a->runAction(action);
    }
    a->stopActionByTag(7);
    EXPECT_EQ(frame(), (Journal{"y", "x2"}));
    EXPECT_EQ(a->getNumberOfRunningActionsByTag(7), 1u);
}

TEST_F(ActionOrderTest, TheSameActionTwiceOnOneTargetIsRefused) {
    Node* a = addNode();
    RefPtr<Action> a1 = named("a1");
    a->runAction(a1);
    a->runAction(a1);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(frame(), (Journal{"a1"}));
}

TEST_F(ActionOrderTest, ManyActionsAddedToTheSteppingTargetWaitForTheNextFrameInOrder) {
    Node* a = addNode();
    RefPtr<Action> a2 = named("a2");
    a->runAction(named("a1", [&] {
        a->stopAction(a2); // not yet stepped: it misses this frame
        // Several additions while the list of a is being walked: the walk must survive a growing
        // list and must not reach the newcomers in this frame.
        for (const char* name : {"a3", "a4", "a5", "a6"}) a->runAction(named(name));
    }));
    a->runAction(a2);
    EXPECT_EQ(frame(), (Journal{"a1"}));
    EXPECT_EQ(frame(), (Journal{"a1", "a3", "a4", "a5", "a6"}));
    // The first action and the four added ones; the stopped a2 is not among them.
    EXPECT_EQ(a->getNumberOfRunningActions(), 5u);
}

TEST_F(ActionOrderTest, AnActionOnTwoTargetsStopsOnTheFirstInRunningOrderThenOnTheOther) {
    Node* a = addNode();
    Node* b = addNode();
    RefPtr<Action> shared = named("s");
    a->runAction(named("a1"));
    b->runAction(named("b1"));
    b->runAction(shared);
    a->runAction(shared);
    // The shared action has a place on each target. It was added to b first, but a comes first in
    // running order because its own first action was earlier.
    EXPECT_EQ(frame(), (Journal{"a1", "s", "b1", "s"}));
    a->stopAction(shared); // whichever node asks, the first target goes first
    EXPECT_EQ(frame(), (Journal{"a1", "b1", "s"}));
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    // The shared action is left on one target by now, so this call removes it from b.
    b->stopAction(shared);
    EXPECT_EQ(frame(), (Journal{"a1", "b1"}));
    b->runAction(shared);
    EXPECT_EQ(frame(), (Journal{"a1", "b1", "s"}));
}

TEST_F(ActionOrderTest, AnActionOnThreeTargetsIsRefusedAgainOnEachAndStopsOneTargetAtATime) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    RefPtr<Action> shared = named("s");
    a->runAction(named("a"));
    b->runAction(named("b"));
    c->runAction(named("c"));
    // Added in the order c, a, b to show that this order does not matter: the targets already run
    // as a, b, c, and stops follow the running order.
    for (Node* node : {c, a, b}) node->runAction(shared);
    LogCapture capture;
    // The action is already on all three nodes, so each call is refused and logs one line.
    for (Node* node : {a, b, c}) node->runAction(shared);
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(frame(), (Journal{"a", "s", "b", "s", "c", "s"}));
    // Asked through c, the stop takes the action off a, the first target that has it. The next
    // stop takes it off b, and c keeps it although it was the one asked both times.
    c->stopAction(shared);
    EXPECT_EQ(frame(), (Journal{"a", "b", "s", "c", "s"}));
    c->stopAction(shared);
    EXPECT_EQ(frame(), (Journal{"a", "b", "c", "s"}));
    a->runAction(shared);
    EXPECT_EQ(frame(), (Journal{"a", "s", "b", "c", "s"}));
    a->stopAction(shared);
    a->stopAction(shared);
    // The first two stops clear a and then c. This third one finds the action nowhere and changes
    // nothing.
    a->stopAction(shared);
    EXPECT_EQ(frame(), (Journal{"a", "b", "c"}));
    for (Node* node : {a, b, c}) EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionOrderTest, HalfOfManyActionsStoppedLeavesTheRestInOrderAndStoppable) {
    Node* a = addNode();
    std::vector<RefPtr<Action>> actions;
    for (int i = 0; i < 8; ++i) actions.emplace_back(a->runAction(named("a" + std::to_string(i))));
    for (int i : {0, 2, 4, 6, 7}) a->stopAction(actions[i]); // emptied places are compacted on the way
    EXPECT_EQ(frame(), (Journal{"a1", "a3", "a5"}));
    // The removals above may have moved the action within the list, so stopping it now checks that
    // it is still found at its present place. The action a0, added again below, goes to the end
    // and does not return to its old place.
    a->stopAction(actions[3]);
    a->runAction(actions[0]);
    EXPECT_EQ(frame(), (Journal{"a1", "a5", "a0"}));
}

TEST_F(ActionOrderTest, ASecondManagerKeepsItsOwnActionsOfANode) {
    Node* a = addNode();
    a->runAction(named("a1"));
    RefPtr<ActionManager> other(new ActionManager());
    // The new object starts with a reference of its own and RefPtr adds a second. Releasing the
    // first leaves RefPtr as the sole owner.
    other->release();
    other->addAction(named("o1"), a, false);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(other->getNumberOfRunningActionsInTarget(a), 1u);
    EXPECT_EQ(frame(), (Journal{"a1"}));
    journal.clear();
    // The director does not step this manager, so it is updated by hand. Counts, updates and
    // removals in one manager leave the other's actions on the same node alone.
    other->update(0.1f);
    EXPECT_EQ(journal, (Journal{"o1"}));
    other->removeAllActionsFromTarget(a);
    EXPECT_EQ(other->getNumberOfRunningActionsInTarget(a), 0u);
    EXPECT_EQ(frame(), (Journal{"a1"}));
}

} // namespace
} // namespace engine::test
