/*
 * Checks what happens when handlers or scene changes add, remove, pause or destroy things that the
 * dispatcher is working with. Additions wait for the next event, while removals count from the
 * moment they are made. Several tests empty the autorelease pool first, so that no pending
 * reference hides a lifetime error. The last two follow a node's listeners as it enters and leaves
 * the scene, and as pause, resume and removal are applied to one node or to its whole subtree.
 */
#include "EventsFixture.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// A node that reports its destruction.
class TrackedNode : public Node {
public:
    // The node is made with new and not through create(), so it has to run init() itself.
    explicit TrackedNode(bool* destroyed) : _destroyed(destroyed) { init(); }
    ~TrackedNode() override { *_destroyed = true; }

private:
    // Points to a flag in the test, which must outlive the node because the destructor writes to
    // it.
    bool* _destroyed;
};

TEST_F(EventsTest, AdditionsDuringADispatchWaitForTheNextEvent) {
    Node* node = addNode(nullptr);
    bool added = false;
    auto* first = EventListenerTouchOneByOne::create();
    first->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("first");
        // True on the first call only. Without this the second tap would add the same listeners
        // again.
        if (!std::exchange(added, true)) {
            recordTouches("earlier", false, false, nullptr, -5); // in front of "first"
            recordTouches("later", false, false, nullptr, 5);    // behind it
            dispatcher()->addCustomEventListener("nested", [&](EventCustom*) { calls.push_back("nested"); });
            dispatcher()->dispatchCustomEvent("nested"); // a new event: the new listener hears it
        }
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(first, node);

    down(0, 1, 1);
    // "nested" was heard because its event began after the listener was added. The touch that was
    // already under way reaches neither "earlier" nor "later", whichever side of "first" they
    // belong to.
    EXPECT_EQ(takeCalls(), (Calls{"first", "nested"}));
    up(0, 1, 1);
    down(0, 1, 1);
    up(0, 1, 1);
    // Just one entry per listener: they all turned the touch down, so the two ups add nothing.
    EXPECT_EQ(takeCalls(), (Calls{"earlier:began", "first", "later:began"}));
}

TEST_F(EventsTest, RemovalsDuringADispatchActAtOnce) {
    Node* front = addNode(nullptr, 1);
    Node* back = addNode(nullptr, 0);
    EventListenerTouchOneByOne* backListener = recordTouches("back", true, false, back);
    EventListenerTouchOneByOne* fixedListener = recordTouches("fixed", true, false, nullptr, 1);
    auto* frontListener = EventListenerTouchOneByOne::create();
    frontListener->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("front");
        // "back" lies behind this node and still waits for its turn; it must not get it.
        dispatcher()->removeEventListener(backListener);
        dispatcher()->removeEventListener(frontListener); // itself
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(frontListener, front);
    // Only the dispatcher holds the listeners now: the one removing itself
    // must survive its own callback.
    AutoreleasePool::getInstance()->clear();

    down(0, 1, 1);
    up(0, 1, 1);
    // "fixed" claimed the touch and hears its end as well, undisturbed by the two removals before
    // it.
    EXPECT_EQ(takeCalls(), (Calls{"front", "fixed:began", "fixed:ended"}));
    EXPECT_FALSE(dispatcher()->hasEventListener("nothing"));
    dispatcher()->removeEventListener(fixedListener);
    // With the last listener gone nothing may remain under this ID, including the one that removed
    // itself in its callback.
    EXPECT_FALSE(dispatcher()->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));
}

TEST_F(EventsTest, AHandlerMayDestroyItsNode) {
    bool destroyed = false, laterDestroyed = false;
    auto* node = new TrackedNode(&destroyed);
    auto* later = new TrackedNode(&laterDestroyed);
    scene->addChild(node, 1);
    scene->addChild(later, 0);
    // Gives up the reference from new, so the scene is the sole owner and removal from it can
    // destroy the node.
    node->release();
    later->release();
    AutoreleasePool::getInstance()->clear();

    recordTouches("later", true, true, later);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event* event) {
        Node* self = event->getCurrentTarget();
        EXPECT_EQ(self, node);
        later->removeFromParent(); // cleans up: its listener goes before it is reached
        // This drops the scene's reference to the node whose handler is running. The node has to
        // last until the handler returns, as the next line still reads from it.
        self->removeFromParent();
        calls.push_back("tag " + std::to_string(self->getTag())); // still alive here
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    AutoreleasePool::getInstance()->clear();

    down(0, 1, 1);
    // Checked without emptying the pool again: the node must be gone once the dispatch is over.
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(laterDestroyed);
    up(0, 1, 1);
    // A node with no tag set returns -1. "later" left no entry, and the up found no one to call
    // although the touch had been claimed.
    EXPECT_EQ(takeCalls(), Calls{"tag -1"});
    EXPECT_FALSE(dispatcher()->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));
}

TEST_F(EventsTest, NodeListenersArePausedOffStageAndRemovedAtCleanup) {
    Node* node = Node::create();
    EventListenerTouchOneByOne* listener = recordTouches("node", false, false, node);
    // The node isn't in the running scene yet, so its listener is registered but starts out
    // paused.
    EXPECT_TRUE(listener->isPaused());
    down(0, 1, 1);
    up(0, 1, 1);
    EXPECT_EQ(takeCalls(), Calls{});

    scene->addChild(node);
    EXPECT_FALSE(listener->isPaused());
    down(0, 1, 1);
    up(0, 1, 1);
    EXPECT_EQ(takeCalls(), Calls{"node:began"});

    // Holds the node while it has no parent; released once the scene has it again.
    node->retain();
    node->removeFromParent(false); // off stage, no clean-up: paused
    EXPECT_TRUE(listener->isPaused());
    EXPECT_TRUE(listener->isRegistered());
    down(0, 1, 1);
    up(0, 1, 1);
    EXPECT_EQ(takeCalls(), Calls{});

    scene->addChild(node);
    node->release();
    down(0, 1, 1);
    up(0, 1, 1);
    EXPECT_EQ(takeCalls(), Calls{"node:began"});

    // With clean-up the listener is unregistered and loses its link to the node, instead of being
    // paused.
    node->removeFromParent(true);
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_EQ(listener->getAssociatedNode(), nullptr);
}

TEST_F(EventsTest, TargetOperationsReachDescendantsWhenRecursive) {
    Node* parent = addNode(nullptr);
    Node* child = addNode(parent);
    EventListenerTouchOneByOne* onParent = recordTouches("parent", false, false, parent);
    EventListenerTouchOneByOne* onChild = recordTouches("child", false, false, child);

    // Without the second argument the call stops at the node itself, so the child's listener keeps
    // running.
    dispatcher()->pauseEventListenersForTarget(parent);
    EXPECT_TRUE(onParent->isPaused());
    EXPECT_FALSE(onChild->isPaused());
    dispatcher()->pauseEventListenersForTarget(parent, true);
    EXPECT_TRUE(onChild->isPaused());
    dispatcher()->resumeEventListenersForTarget(parent, true);
    EXPECT_FALSE(onParent->isPaused());
    EXPECT_FALSE(onChild->isPaused());

    // Removal follows the same rule: the parent's listener goes and the child's stays until the
    // recursive call.
    dispatcher()->removeEventListenersForTarget(parent);
    EXPECT_FALSE(onParent->isRegistered());
    EXPECT_TRUE(onChild->isRegistered());
    dispatcher()->removeEventListenersForTarget(parent, true);
    EXPECT_FALSE(onChild->isRegistered());
}

} // namespace
