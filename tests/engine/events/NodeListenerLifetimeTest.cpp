/*
 * Checks that touch listeners are unregistered with their node and keep their order of addition
 * while others are removed and added around them. The tests register recording listeners on nodes
 * or at a fixed priority, tap once and compare the calls heard. Ownership matters throughout:
 * where a test destroys a node, it first drains the autorelease pool so that dropping its own
 * reference really is the end of the node. Listeners that are inspected afterwards are held by a
 * RefPtr.
 */
#include "EventsFixture.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Each node reaches its own listeners; the dispatcher's list of all of them
// keeps the places of removed ones until it grows or is walked again. These
// pin what that must keep: no listener outlives its node's registration, a
// second dispatcher's listeners stay its own, and the order of addition holds
// across the dropping of places.
using NodeListenerLifetimeTest = EventsTest;

// The nodes differ in z, and the higher one is heard first; listeners on one node are heard in the
// order they were added.
TEST_F(NodeListenerLifetimeTest, ANodeDestroyedWithoutCleanUpUnregistersItsListeners) {
    RefPtr<Node> node(Node::create());
    scene->addChild(node);
    Node* other = addNode(nullptr, 1);
    // Held so that the listeners outlive their registration and can be asked about it after the
    // node has gone.
    RefPtr<EventListenerTouchOneByOne> first(recordTouches("first", false, false, node));
    RefPtr<EventListenerTouchOneByOne> second(recordTouches("second", false, false, node));
    recordTouches("other", false, false, other);
    // Drops the reference left by create(). Without this the node would survive the reset below,
    // and its destructor would not be tested.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(tap(), (Calls{"other:began", "first:began", "second:began"}));

    // Passing false skips the clean-up that would have unregistered the listeners, which leaves
    // that work to the destructor.
    node->removeFromParent(false);
    node = nullptr; // the last reference: destroyed with its listeners still registered
    for (const auto& l : {first, second}) {
        EXPECT_FALSE(l->isRegistered());
        EXPECT_EQ(l->getAssociatedNode(), nullptr);
    }
    EXPECT_EQ(tap(), Calls{"other:began"});
    // A listener added after the destruction makes the dispatcher take in a new entry and sort
    // again, so a stale entry of the dead node would show up here.
    recordTouches("later", false, false, addNode(nullptr, 2));
    EXPECT_EQ(tap(), (Calls{"later:began", "other:began"}));
}

TEST_F(NodeListenerLifetimeTest, ANodeDestroyedDuringADispatchTakesItsListenersNotYetReached) {
    // Off stage, resumed by hand: its listeners hear events, and only its
    // destructor removes them.
    auto* offStage = Node::create();
    // Keeps the node alive past the pool drain, since it has no parent to hold it.
    offStage->retain();
    recordTouches("offStage1", false, false, offStage);
    recordTouches("offStage2", false, false, offStage);
    dispatcher()->resumeEventListenersForTarget(offStage);
    Node* front = addNode(nullptr, 1);
    auto* frontListener = EventListenerTouchOneByOne::create();
    // Runs in the middle of the dispatch, before the two listeners of the off-stage node have had
    // their turn. Neither may be called once the node is destroyed.
    frontListener->onTouchBegan = [&, released = false](Touch*, Event*) mutable {
        calls.push_back("front:began");
        // The flag makes this release happen on the first tap only; a second release would act on
        // a node that is already destroyed.
        if (!std::exchange(released, true)) offStage->release();
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(frontListener, front);
    AutoreleasePool::getInstance()->clear(); // the test holds offStage's only reference

    EXPECT_EQ(tap(), Calls{"front:began"});
    EXPECT_EQ(tap(), Calls{"front:began"});
}

TEST_F(NodeListenerLifetimeTest, ListenersOfTwoDispatchersOnOneNodeStayWithTheirOwn) {
    RefPtr<EventDispatcher> second(new EventDispatcher());
    // The RefPtr took its own reference on top of the one from new, so this gives up the extra one
    // and leaves the RefPtr as sole owner.
    second->release();
    RefPtr<Node> node(Node::create());
    scene->addChild(node);
    RefPtr<EventListenerTouchOneByOne> ownFirst(recordTouches("ownFirst", false, false, node));
    RefPtr<EventListenerTouchOneByOne> theirs(EventListenerTouchOneByOne::create());
    theirs->onTouchBegan = [](Touch*, Event*) { return false; };
    // Added between the two listeners of the fixture's dispatcher, so the node's listeners are
    // mixed and each dispatcher has to pick out its own.
    ASSERT_TRUE(second->addEventListenerWithSceneGraphPriority(theirs, node));
    RefPtr<EventListenerTouchOneByOne> ownSecond(recordTouches("ownSecond", false, false, node));
    AutoreleasePool::getInstance()->clear();

    dispatcher()->pauseEventListenersForTarget(node);
    EXPECT_TRUE(ownFirst->isPaused());
    EXPECT_TRUE(ownSecond->isPaused());
    EXPECT_FALSE(theirs->isPaused());
    dispatcher()->resumeEventListenersForTarget(node);

    // Neither dispatcher removes the other's listener on the node.
    dispatcher()->removeEventListener(theirs);
    // Each dispatcher has now been asked to remove a listener registered with the other, and both
    // requests must have no effect.
    second->removeEventListener(ownFirst);
    EXPECT_TRUE(theirs->isRegistered());
    EXPECT_TRUE(ownFirst->isRegistered());
    second->removeEventListenersForTarget(node);
    EXPECT_FALSE(theirs->isRegistered());
    EXPECT_TRUE(ownFirst->isRegistered());
    EXPECT_TRUE(ownSecond->isRegistered());
    EXPECT_EQ(tap(), (Calls{"ownFirst:began", "ownSecond:began"}));

    // Registered again so that the node dies with listeners of both dispatchers on it.
    ASSERT_TRUE(second->addEventListenerWithSceneGraphPriority(theirs, node));
    node->removeFromParent(false);
    node = nullptr; // destroyed: each dispatcher drops its own
    EXPECT_FALSE(theirs->isRegistered());
    EXPECT_FALSE(ownFirst->isRegistered());
    EXPECT_FALSE(ownSecond->isRegistered());
    EXPECT_FALSE(second->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));
    EXPECT_FALSE(dispatcher()->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));
}

// Covers every non-empty choice of removed listeners out of three, so the first, middle and last
// places are all vacated, alone and together. With {1} removed the expected order is l0, l2, new0,
// new1.
TEST_F(NodeListenerLifetimeTest, ListenersOfOneNodeKeepTheirOrderWhicheverIsRemoved) {
    const std::vector<std::set<int>> removals = {{0}, {1}, {2}, {0, 1}, {1, 2}, {0, 2}, {0, 1, 2}};
    for (const std::set<int>& removed : removals) {
        // Starts the round with an empty dispatcher, so that the removals of one round cannot
        // affect the next.
        dispatcher()->removeAllEventListeners();
        Node* node = addNode(nullptr);
        std::vector<EventListenerTouchOneByOne*> listeners;
        for (int i = 0; i < 3; ++i) listeners.push_back(recordTouches("l" + std::to_string(i), false, false, node));
        for (int i : removed) dispatcher()->removeEventListener(listeners[i]);
        // Keeps the surviving listeners alive beyond their unregistration, for the final check of
        // the round.
        std::vector<RefPtr<EventListenerTouchOneByOne>> kept;
        for (int i = 0; i < 3; ++i) {
            if (!removed.count(i)) kept.emplace_back(listeners[i]);
        }
        kept.emplace_back(recordTouches("new0", false, false, node));
        kept.emplace_back(recordTouches("new1", false, false, node));
        const std::string removedText =
            "first removed " + std::to_string(*removed.begin()) + " of " + std::to_string(removed.size());
        Calls expected;
        for (int i = 0; i < 3; ++i) {
            if (!removed.count(i)) expected.push_back("l" + std::to_string(i) + ":began");
        }
        expected.insert(expected.end(), {"new0:began", "new1:began"});
        EXPECT_EQ(tap(), expected) << removedText;
        // Pausing and clean-up reach the node's listeners through the node.
        dispatcher()->pauseEventListenersForTarget(node);
        EXPECT_EQ(tap(), Calls{}) << removedText;
        // Cleans up by default, unlike the removeFromParent(false) calls above, so the listeners
        // are unregistered at once even though they are paused.
        node->removeFromParent();
        for (const auto& l : kept) EXPECT_FALSE(l->isRegistered()) << removedText;
    }
}

// Each set removes at least five of eight, so vacated places outnumber the listeners left when
// new0 is added. With {0, 2, 4, 6, 7} removed, l1, l3 and l5 must still come before new0 and new1.
// A shared fixed priority leaves the order of addition as the sole thing that decides.
TEST_F(NodeListenerLifetimeTest, MostListenersRemovedThenMoreAddedKeepTheOrderOfAddition) {
    const std::vector<std::set<int>> removals = {
        {0, 1, 2, 3, 4}, {3, 4, 5, 6, 7}, {0, 2, 4, 6, 7}, {1, 2, 3, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7},
    };
    for (const std::set<int>& removed : removals) {
        dispatcher()->removeAllEventListeners();
        std::vector<EventListenerTouchOneByOne*> listeners;
        for (int i = 0; i < 8; ++i)
            listeners.push_back(recordTouches("l" + std::to_string(i), false, false, nullptr, 1));
        for (int i : removed) dispatcher()->removeEventListener(listeners[i]);
        EventListenerTouchOneByOne* new0 = recordTouches("new0", false, false, nullptr, 1);
        recordTouches("new1", false, false, nullptr, 1);
        Calls expected;
        for (int i = 0; i < 8; ++i) {
            if (!removed.count(i)) expected.push_back("l" + std::to_string(i) + ":began");
        }
        expected.insert(expected.end(), {"new0:began", "new1:began"});
        EXPECT_EQ(tap(), expected) << "removed " << removed.size();
        // Removed by its new place.
        dispatcher()->removeEventListener(new0);
        expected.erase(std::find(expected.begin(), expected.end(), "new0:began"));
        EXPECT_EQ(tap(), expected) << "removed " << removed.size();
    }
}

TEST_F(NodeListenerLifetimeTest, MostListenersRemovedAndMoreAddedDuringADispatch) {
    std::vector<EventListenerTouchOneByOne*> rest;
    // Registered before the others so that it is heard first at the same priority. The hook
    // captures the still empty vector by reference, and it is filled before the tap.
    hooked("first", nullptr, [&] {
        for (int i = 0; i < 5; ++i) dispatcher()->removeEventListener(rest[i]);
        recordTouches("added", false, false, nullptr, 1);
    });
    for (int i = 0; i < 7; ++i) rest.push_back(recordTouches("l" + std::to_string(i), false, false, nullptr, 1));
    // The five removed listeners are skipped at once, while the added one has to wait for the next
    // event. The hook runs once, so the second tap neither removes nor adds anything.
    EXPECT_EQ(tap(), (Calls{"first:began", "l5:began", "l6:began"}));
    EXPECT_EQ(tap(), (Calls{"first:began", "l5:began", "l6:began", "added:began"}));
}

} // namespace
