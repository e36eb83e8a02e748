/*
 * Follows nodes and scenes through entering, leaving and destruction, together with the actions
 * and scheduled callbacks tied to them. Attaching to a running parent fires the hooks inside the
 * call, whereas replacing a scene waits for the next step. Within a step, the scene switch comes
 * before drawing, callbacks run before drawing, and the autorelease pool drains last. Several
 * tests therefore hold a RefPtr to a node that must outlive its removal or the frame.
 */
#include "SceneTestSupport.h"

#include "engine/actions/Action.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Log.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Layer.h"

using namespace engine;
using namespace scene_test;

namespace {

using LifecycleTest = DirectorTest;

TEST_F(LifecycleTest, RunWithSceneEntersAtOnceThenTheChildrenInOrder) {
    auto* scene = RecordingScene::make("scene", &journal);
    scene->addChild(RecordingNode::make("child", &journal));
    EXPECT_TRUE(journal.empty()); // not running: no hooks
    // The enter hooks go down the tree before the first finish hook runs, so a finish hook can
    // rely on its children having entered. No step is needed for this.
    director->runWithScene(scene);
    const Journal expected = {"scene:enter", "child:enter", "scene:finish", "child:finish"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
}

TEST_F(LifecycleTest, AChildAddedToARunningParentEntersAndFinishesInsideAddChild) {
    auto* scene = Scene::create();
    director->runWithScene(scene);
    auto* parent = RecordingNode::make("parent", &journal);
    auto* child = RecordingNode::make("child", &journal);
    // A parent that is not running passes no hooks on; the child waits until the whole subtree
    // goes on stage.
    parent->addChild(child);
    EXPECT_TRUE(journal.empty());
    scene->addChild(parent);
    const Journal expected = {"parent:enter", "child:enter", "parent:finish", "child:finish"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(child->isRunning());
}

TEST_F(LifecycleTest, ReplaceSceneSwitchesNextFrameOldSceneExitsFirst) {
    auto* first = RecordingScene::make("first", &journal);
    auto* second = RecordingScene::make("second", &journal);
    // The switch makes the Director release the old scene, and this reference keeps first valid
    // for the checks after it.
    RefPtr<Scene> keepFirst(first);
    director->runWithScene(first);
    journal.clear();

    director->replaceScene(second);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(director->getRunningScene(), first);

    // The old scene is fully cleaned up before the new one enters, and the new one is drawn in
    // this same frame.
    director->step(0.1f);
    const Journal expected = {"first:exitStart", "first:exit",    "first:cleanup",
                              "second:enter",    "second:finish", "second:draw"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    // The one reference left is keepFirst.
    EXPECT_EQ(first->getReferenceCount(), 1u); // the Director let go
}

TEST_F(LifecycleTest, OnlyTheLastOfTwoReplacementsInOneFrameEnters) {
    director->runWithScene(Scene::create());
    auto* dropped = RecordingScene::make("dropped", &journal);
    auto* kept = RecordingScene::make("kept", &journal);
    director->replaceScene(dropped);
    // The second call overwrites the pending scene. As dropped never entered, it gets no exit or
    // cleanup hooks either.
    director->replaceScene(kept);
    director->step(0.1f);
    const Journal expected = {"kept:enter", "kept:finish", "kept:draw"};
    EXPECT_EQ(journal, expected);
}

// A transition takes over the handover: the Director neither exits the scene
// it replaces nor enters the scene it hands over to.
class HandOverScene : public RecordingScene {
public:
    // This answer is the sole difference from RecordingScene, so the transition's own hooks are
    // still recorded.
    bool isTransitionScene() const override { return true; }
};

TEST_F(LifecycleTest, TransitionScenesTakeOverTheHandover) {
    director->runWithScene(RecordingScene::make("first", &journal));
    // The transition enters in the usual way, but first gets no exit or cleanup entries.
    director->replaceScene(makeRecording<HandOverScene>("transition", &journal));
    director->step(0.1f);
    // The transition itself is exited and cleaned up like any scene. What is left out is entering
    // second, which is drawn without "second:enter" or "second:finish", since this transition does
    // not enter it either.
    director->replaceScene(RecordingScene::make("second", &journal));
    director->step(0.1f);
    const Journal expected = {"first:enter",       "first:finish",       "transition:enter",
                              "transition:finish", "transition:draw",    "transition:exitStart",
                              "transition:exit",   "transition:cleanup", "second:draw"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, RemovingWithoutCleanupKeepsActionsPausedAndCleanupStopsThem) {
    struct CountingAction : Action {
        int* steps;
        explicit CountingAction(int* s) : steps(s) {}
        void step(float) override { ++*steps; }
        // Never done, so the action goes on until something removes it.
        bool isDone() const override { return false; }
    };
    auto* scene = Scene::create();
    director->runWithScene(scene);
    // A second running parent, to which the node moves later on.
    auto* other = Node::create();
    scene->addChild(other);
    // Held here because removal from the scene gives up the scene's reference while the test still
    // uses the node.
    RefPtr<Node> node(Node::create());
    scene->addChild(node);

    int steps = 0;
    auto* action = new CountingAction(&steps);
    node->runAction(action);
    // Gives up the reference that came with new; the running action is kept alive by the engine
    // from here on.
    action->release();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");

    director->step(0.1f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(ticks, 1);

    // Passing false leaves the action and the callback registered but paused, so the count stays 1
    // while steps and ticks stand still.
    node->removeFromParent(false);
    director->step(0.1f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(steps, 1); // paused off stage
    EXPECT_EQ(ticks, 1);

    // Entering under another running parent resumes both where they stopped, and each counter goes
    // from 1 to 2.
    other->addChild(node);
    director->step(0.1f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(ticks, 2);

    // Passing true runs the cleanup, which drops the action and the callback for good, although
    // node itself is still alive.
    node->removeFromParent(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(LifecycleTest, CallbacksScheduledOffStageStartWhenTheNodeEnters) {
    RefPtr<Node> node(Node::create());
    int ticks = 0;
    // A zero delay does not make it fire at once: the callback is held back until the node is on
    // stage.
    node->scheduleOnce([&](float) { ++ticks; }, 0.0f, "once");
    director->runWithScene(Scene::create());
    director->step(0.1f);
    EXPECT_EQ(ticks, 0);
    director->getRunningScene()->addChild(node);
    director->step(0.1f);
    // The second step shows that the callback ran once and was then dropped.
    director->step(0.1f);
    EXPECT_EQ(ticks, 1);
}

TEST_F(LifecycleTest, ScheduleUpdateCallsTheVirtualUpdateHook) {
    struct Counting : Node {
        int updates = 0;
        float lastDt = 0;
        void update(float dt) override {
            ++updates;
            lastDt = dt;
        }
    };
    director->runWithScene(Scene::create());
    auto* node = new Counting();
    director->getRunningScene()->addChild(node);
    // The scene now owns the node, so the plain pointer stays valid as long as the node is its
    // child.
    node->release();
    node->scheduleUpdate();
    director->step(0.25f);
    director->step(0.5f);
    EXPECT_EQ(node->updates, 2);
    // The time passed on is that of the latest step, 0.5, and not the sum of 0.75.
    EXPECT_EQ(node->lastDt, 0.5f);
    node->unscheduleUpdate();
    director->step(0.5f);
    EXPECT_EQ(node->updates, 2);
}

TEST_F(LifecycleTest, ANodeDestroyedWhileScheduledIsForgotten) {
    director->runWithScene(Scene::create());
    auto* node = Node::create();
    director->getRunningScene()->addChild(node);
    node->schedule([](float) {}, "tick");
    // Kept as a bare address for lookups in the scheduler. The node is gone after the step below,
    // so it must not be dereferenced then.
    const void* address = node;
    node->removeFromParent(false); // paused; the pool's reference goes with the frame
    EXPECT_TRUE(director->getScheduler()->isTargetPaused(address));
    director->step(0.1f);
    // A later object at the same address must not inherit the entry or its pause.
    EXPECT_FALSE(director->getScheduler()->isScheduled("tick", address));
    EXPECT_FALSE(director->getScheduler()->isTargetPaused(address));
}

// An object made in an input handler (before the frame) is still alive in the
// frame's callbacks and draw, and is released after drawing.
TEST_F(LifecycleTest, ThePoolDrainsAfterTheFrameIsDrawn) {
    // Reports its own lifetime through the pointer, so the flag it points to has to outlive the
    // object.
    struct Tracked : Node {
        bool* alive;
        explicit Tracked(bool* a) : alive(a) { *alive = true; }
        ~Tracked() override { *alive = false; }
    };
    auto* scene = RecordingScene::make("scene", &journal);
    // Must come before runWithScene, which would otherwise record the enter and finish hooks that
    // the journal check does not expect.
    scene->recordHooks = false;
    director->runWithScene(scene);

    bool alive = false;
    Tracked* madeInHandler = new Tracked(&alive);
    // Hands the sole reference to the pool, so the next drain destroys the object.
    madeInHandler->autorelease();

    bool aliveInTick = false;
    int target = 0;
    director->getScheduler()->schedule([&](float) { aliveInTick = alive; }, &target, 0, 0, 0, false, "check");
    // One step runs the callback, draws the scene and then drains the pool. The callback copies
    // the flag, since alive is already false when the step returns.
    director->step(0.1f);
    EXPECT_TRUE(aliveInTick);
    EXPECT_EQ(journal, Journal{"scene:draw"});
    EXPECT_FALSE(alive);
}

TEST_F(LifecycleTest, AddChildRefusesBadChildren) {
    LogCapture log;
    RefPtr<Node> parent(Node::create());
    RefPtr<Node> child(Node::create());
    parent->addChild(nullptr);
    // The one call that succeeds. The other four are refused with one log line each and leave both
    // the parent links and the child counts as they were.
    parent->addChild(child);
    RefPtr<Node> other(Node::create());
    other->addChild(child);  // already has a parent
    child->addChild(parent); // would make a cycle
    parent->addChild(parent);
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(child->getParent(), parent.get());
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(LifecycleTest, ChildLookupIsDirectOnly) {
    RefPtr<Node> root(Node::create());
    auto* child = Node::create();
    auto* grandChild = Node::create();
    root->addChild(child, 0, 7);
    // The third argument is a tag or a name depending on its type: root filed its child under the
    // number 7, while this one is filed under a string.
    child->addChild(grandChild, 0, "deep");
    EXPECT_EQ(root->getChildByTag(7), child);
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    EXPECT_EQ(child->getChildByName("deep"), grandChild);
    // Removes the child found under the tag; the grandchild leaves with it, as it hangs below that
    // child.
    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(LifecycleTest, LayersAndScenesTakeTheWindowSize) {
    EXPECT_EQ(Scene::create()->getContentSize(), Size(480, 320));
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(480, 320));
    // The local origin falls on the world origin, so the layer's size does not shift it through an
    // anchor offset.
    EXPECT_EQ(layer->convertToWorldSpace(Vec2::ZERO), Vec2::ZERO);
    EXPECT_EQ(director->getWinSize(), Size(480, 320));
    EXPECT_EQ(director->getVisibleSize(), Size(480, 320));
    EXPECT_EQ(director->getVisibleOrigin(), Vec2::ZERO);
}

} // namespace
