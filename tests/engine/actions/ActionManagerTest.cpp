/*
 * Exercises adding, removing, pausing, finding and counting actions on nodes, with emphasis on
 * changes made while a step is in progress. A test attaches actions, advances the director by hand
 * with step, and then reads positions, counts or the times recorded by a probe. To alter the
 * manager in the middle of its walk, the tests make the change from inside a CallFunc, which fires
 * during the step. RefPtr holds the actions and nodes that must survive being stopped or taken off
 * their parent between two uses.
 */
#include <string>
#include <vector>

#include "ActionTestSupport.h"

namespace engine::test {
namespace {

// A node that reports its destruction.
class WatchedNode : public Node {
public:
    // Returns an autoreleased node, so once the pool has let go, its parent's reference alone
    // keeps it alive. The flag must outlive the node, as the destructor writes through the pointer
    // without a null check.
    static WatchedNode* create(bool* destroyed) {
        auto* node = new WatchedNode();
        node->init();
        node->_destroyed = destroyed;
        node->autorelease();
        return node;
    }
    ~WatchedNode() override { *_destroyed = true; }

private:
    bool* _destroyed = nullptr;
};

struct SelfRemovalCase {
    std::string name;
    std::function<FiniteTimeAction*(Node*)> remover; // an action that removes its node
};
// Test names and failures show the case by its name.
void PrintTo(const SelfRemovalCase& c, std::ostream* os) { *os << c.name; }

class TargetRemovedByItsOwnAction : public ActionTest, public ::testing::WithParamInterface<SelfRemovalCase> {};

TEST_P(TargetRemovedByItsOwnAction, LivesToTheEndOfTheStepThenGoes) {
    bool destroyed = false;
    Node* node = WatchedNode::create(&destroyed);
    _scene->addChild(node); // the scene holds the only reference
    int after = 0;
    // Both parts are instants and run within one step: the remover takes the node from its only
    // owner, and the callback then still writes to it. The node must therefore be kept alive until
    // the step is over.
    node->runAction(Sequence::create(GetParam().remover(node), CallFuncN::create([&](Node* n) {
                                         ++after;
                                         n->setPosition(1, 1); // still a live node
                                     }),
                                     nullptr));
    // A second action that is still unfinished when the node goes. It must be dropped with the
    // node, or the count below would not reach zero.
    node->runAction(MoveBy::create(1, {5, 5}));
    step(0.1f);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(_scene->getChildrenCount(), 0u);
    // One more frame shows that the manager holds no entry that would lead back to the destroyed
    // node.
    step(0.1f);
}

INSTANTIATE_TEST_SUITE_P(Ways, TargetRemovedByItsOwnAction,
                         ::testing::Values(SelfRemovalCase{"CallFunc",
                                                           [](Node* n) {
                                                               // The lambda holds a plain pointer, so the action
                                                               // adds no reference of its own to the node whose
                                                               // destruction is being watched.
                                                               return CallFunc::create(
                                                                   [n] { n->removeFromParentAndCleanup(true); });
                                                           }},
                                           SelfRemovalCase{"RemoveSelf", [](Node*) { return RemoveSelf::create(); }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ActionTest, AnActionMayStopItselfOrTheOthersOfItsNodeDuringItsStep) {
    Node* node = addNode();
    int laterRuns = 0;
    // Declared before the action is built because the callback captures it by reference and reads
    // it only when it fires. The reference also keeps the sequence alive while it stops itself
    // halfway through its own update.
    RefPtr<Action> self;
    self = Sequence::create(CallFunc::create([&] { node->stopAction(self); }), DelayTime::create(1), nullptr);
    node->runAction(self);
    node->runAction(CallFunc::create([&] { node->stopAllActions(); }));
    node->runAction(CallFunc::create([&] { ++laterRuns; })); // removed before its turn
    step(0.1f);
    EXPECT_EQ(laterRuns, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    step(0.1f);
}

TEST_F(ActionTest, AnActionMayStopAnotherNodesActionsBeforeTheirTurn) {
    Node* first = addNode();
    Node* second = addNode();
    int secondRuns = 0;
    // The first node received its action first, so its turn comes first and the second node's
    // callback is removed before it can run.
    first->runAction(CallFunc::create([&] { second->stopAllActions(); }));
    second->runAction(CallFunc::create([&] { ++secondRuns; }));
    step(0.1f);
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsAddedDuringAStepTakeTheirFirstStepAtTheNextFrame) {
    Node* node = addNode();
    Node* other = addNode();
    RefPtr<ProbeInterval> mine = ProbeInterval::create(1);
    RefPtr<ProbeInterval> theirs = ProbeInterval::create(1);
    node->runAction(CallFunc::create([&] {
        node->runAction(mine);
        other->runAction(theirs);
    }));
    step(0.25f);
    EXPECT_TRUE(mine->times.empty());
    EXPECT_TRUE(theirs->times.empty());
    // The callback has ended and left the list, so the one action counted is the probe that is
    // waiting for its first step.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(0.25f);
    // The frame in which a probe was added does not count towards its time. If it did, the first
    // value would be 0.5 or an extra entry would appear.
    EXPECT_EQ(mine->times, std::vector<float>{0.25f});
    EXPECT_EQ(theirs->times, std::vector<float>{0.25f});
}

TEST_F(ActionTest, ARemovedActionMayBeAddedAgainWithinTheSameStep) {
    Node* node = addNode();
    RefPtr<ProbeInterval> probe = ProbeInterval::create(1);
    node->runAction(probe);
    node->runAction(CallFunc::create([&] {
        node->stopAction(probe);
        node->runAction(probe);
    }));
    step(0.25f);
    step(0.25f);
    EXPECT_EQ(probe->starts, 2);
    // Stopping and adding again starts the probe afresh: it is at 0.25 in both frames, where a
    // continued run would have given 0.5 in the second. The two starts confirm it.
    EXPECT_EQ(probe->times, (std::vector<float>{0.25f, 0.25f}));
}

TEST_F(ActionTest, PausedTargetsKeepTheirActionsWithoutProgress) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {10, 0}));
    step(0.5f);
    manager()->pauseTarget(node);
    EXPECT_TRUE(manager()->isTargetPaused(node));
    step(0.5f);
    // Half of the move was done before the pause, and the paused half second adds nothing. After
    // resuming, the remaining half second completes the distance to 10.
    EXPECT_EQ(node->getPosition(), Vec2(5, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    manager()->resumeTarget(node);
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

TEST_F(ActionTest, PauseAllRunningActionsReturnsTheTargetsToResume) {
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(MoveBy::create(1, {10, 0}));
    b->runAction(MoveBy::create(1, {10, 0}));
    manager()->pauseTarget(b);
    std::vector<Node*> paused = manager()->pauseAllRunningActions();
    // The second node was already paused, so it is not in the returned list. Resuming from that
    // list leaves it paused, and it is still at the origin at the end.
    EXPECT_EQ(paused, std::vector<Node*>{a});
    step(0.5f);
    manager()->resumeTargets(paused);
    step(0.5f);
    EXPECT_EQ(a->getPosition(), Vec2(5, 0));
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
}

TEST_F(ActionTest, ReparentingWithoutCleanupKeepsActionsPausedWhileOffStage) {
    Node* node = addNode();
    // Between the removal and the new addChild no parent owns the node, so this reference keeps it
    // alive.
    RefPtr<Node> keep = node;
    node->runAction(MoveBy::create(1, {10, 0}));
    step(0.5f);
    node->removeFromParentAndCleanup(false);
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(5, 0));
    _scene->addChild(node);
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));

    node->runAction(MoveBy::create(1, {10, 0}));
    // With cleanup the actions are removed at once, in contrast to the removal without cleanup
    // above, which merely holds them.
    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsOfANodeOffStageStartPaused) {
    // The node has no parent yet, so its move is accepted but waits. Entering the running scene
    // sets it going, and the half second spent off stage is not made up.
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(1, {10, 0}));
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    _scene->addChild(node);
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(5, 0));
}

TEST_F(ActionTest, TagsFindCountAndRemoveActions) {
    Node* node = addNode();
    auto tagged = [](int tag) {
        Action* a = DelayTime::create(1);
        a->setTag(tag);
        return a;
    };
    Action* first7 = node->runAction(tagged(7));
    node->runAction(tagged(7));
    node->runAction(tagged(7));
    node->runAction(tagged(8));
    EXPECT_EQ(node->getActionByTag(7), first7);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 3u);
    EXPECT_EQ(node->getActionByTag(9), nullptr);

    node->stopActionByTag(7); // the first only
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 2u);
    EXPECT_NE(node->getActionByTag(7), nullptr);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 0u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    Action* flagged = DelayTime::create(1);
    flagged->setFlags(0b100);
    node->runAction(flagged);
    // One shared bit is enough to match: 0b110 and 0b100 have the bit 0b100 in common. The action
    // tagged 8 carries no matching flag and is the one that remains.
    manager()->removeActionsByFlags(0b110, node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, AddActionRefusesNullsAndAnActionAlreadyRunningOnTheTarget) {
    Node* node = addNode();
    LogCapture capture;
    Action* action = DelayTime::create(1);
    // The first add succeeds. The three calls after it are each refused with one log line and
    // leave the count at one.
    manager()->addAction(action, node, false);
    manager()->addAction(action, node, false);
    manager()->addAction(nullptr, node, false);
    manager()->addAction(DelayTime::create(1), nullptr, false);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(capture.lines().size(), 3u);
}

TEST_F(ActionTest, InstantsChangeTheTargetOnce) {
    Node* node = addNode();
    Node* seen = nullptr;
    node->runAction(Sequence::create(Hide::create(), ToggleVisibility::create(), Place::create({7, 8}),
                                     CallFuncN::create([&](Node* n) { seen = n; }), nullptr));
    // Even a step of zero length carries out instants. They run in list order, so the toggle finds
    // the node hidden and shows it again.
    step(0);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_EQ(seen, node);
}

} // namespace
} // namespace engine::test
