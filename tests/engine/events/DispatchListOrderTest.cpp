/*
 * Checks the order in which listeners hear a touch when the scene graph or the set of listeners
 * changes between taps or in the middle of one. The expected order is negative fixed priorities,
 * then node listeners from the front-most node to the back, then positive fixed priorities. Each
 * recorder turns the touch down, so a tap runs through the whole list and leaves one ":began"
 * entry per listener. Comparing the lists of successive taps shows what a change did.
 */
#include "EventsFixture.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Listeners on nodes, whose order follows the scene graph as it is at each
// event, with the additions and removals made between and during events.
using DispatchListOrderTest = EventsTest;

TEST_F(DispatchListOrderTest, ChangesOfTheGraphBetweenEventsReorderTheNextEvent) {
    Node* n0 = addNode(nullptr, 0);
    Node* n1 = addNode(nullptr, 1);
    Node* n2 = addNode(nullptr, 2);
    Node* inner = addNode(n0, 0);
    recordTouches("n0", false, false, n0);
    recordTouches("n1", false, false, n1);
    recordTouches("n2", false, false, n2);
    recordTouches("inner", false, false, inner);
    recordTouches("fixed-1", false, false, nullptr, -1);
    recordTouches("fixed+1", false, false, nullptr, 1);
    // The nodes are drawn n0, inner, n1, n2, and touches are heard in reverse. A child with z 0 is
    // drawn after its parent, so inner comes before n0.
    EXPECT_EQ(tap(), (Calls{"fixed-1:began", "n2:began", "n1:began", "inner:began", "n0:began", "fixed+1:began"}));

    // inner keeps its own z of 0 but moves forward together with its parent.
    n0->setLocalZOrder(5);
    EXPECT_EQ(tap(), (Calls{"fixed-1:began", "inner:began", "n0:began", "n2:began", "n1:began", "fixed+1:began"}));

    // Global z outranks local z: n1 with global 1 passes n0, whose local z is 5.
    n1->setGlobalZOrder(1);
    EXPECT_EQ(tap(), (Calls{"fixed-1:began", "n1:began", "inner:began", "n0:began", "n2:began", "fixed+1:began"}));

    // Moved under n2 at z -1, without clean-up: drawn before n2, so heard after it.
    inner->retain();
    inner->removeFromParent(false);
    n2->addChild(inner, -1);
    // The reference taken above kept inner alive while it had no parent; from here n2 holds it.
    inner->release();
    EXPECT_EQ(tap(), (Calls{"fixed-1:began", "n1:began", "n0:began", "n2:began", "inner:began", "fixed+1:began"}));

    Node* n3 = addNode(nullptr, 2); // equal z, added later: in front of n2
    recordTouches("n3", false, false, n3);
    EXPECT_EQ(tap(),
              (Calls{"fixed-1:began", "n1:began", "n0:began", "n3:began", "n2:began", "inner:began", "fixed+1:began"}));

    // Removal with the default clean-up drops the listener of n0. inner stays in the list because
    // it now hangs under n2.
    n0->removeFromParent();
    EXPECT_EQ(tap(), (Calls{"fixed-1:began", "n1:began", "n3:began", "n2:began", "inner:began", "fixed+1:began"}));
}

TEST_F(DispatchListOrderTest, AdditionsWaitAndRemovalsActAtOnceAtEveryPosition) {
    Node* back = addNode(nullptr, 0);
    Node* middle = addNode(nullptr, 1);
    Node* front = addNode(nullptr, 2);
    EventListenerTouchOneByOne* backListener = recordTouches("back", false, false, back);
    EventListenerTouchOneByOne* fixedAfter = recordTouches("fixed+1", false, false, nullptr, 1);
    recordTouches("middle", false, false, middle);
    // This body runs while the tap is being dispatched, when "front" has been reached but
    // "middle", "back" and "fixed+1" have not.
    hooked("front", front, [&] {
        dispatcher()->removeEventListener(backListener);
        dispatcher()->removeEventListener(fixedAfter);
        Node* frontmost = addNode(nullptr, 3);
        recordTouches("frontmost", false, false, frontmost);
        recordTouches("fixed-1", false, false, nullptr, -1);
        recordTouches("newBack", false, false, addNode(nullptr, -1));
    });
    // The two removed listeners are skipped in the same tap, and none of the three new ones is
    // heard yet.
    EXPECT_EQ(tap(), (Calls{"front:began", "middle:began"}));
    // The new listeners now take their sorted places: before the nodes, in front of "front", and
    // behind "middle".
    EXPECT_EQ(tap(), (Calls{"fixed-1:began", "frontmost:began", "front:began", "middle:began", "newBack:began"}));
}

TEST_F(DispatchListOrderTest, ANodeRemovedDuringADispatchTakesItsListenersAtOnce) {
    Node* back = addNode(nullptr, 0);
    Node* backChild = addNode(back, 0);
    Node* front = addNode(nullptr, 1);
    recordTouches("back", false, false, back);
    recordTouches("backChild", false, false, backChild);
    // Neither back nor its child has had its turn yet, so the clean-up has to silence both for the
    // rest of this tap.
    hooked("front", front, [&] { back->removeFromParent(); });
    EXPECT_EQ(tap(), (Calls{"front:began"}));
    EXPECT_EQ(tap(), (Calls{"front:began"}));
}

TEST_F(DispatchListOrderTest, AListenerRegisteredAgainAfterRemovalGoesBehindItsEqualsAtFixedPriority) {
    EventListenerTouchOneByOne* first = recordTouches("first", false, false, nullptr, 1);
    recordTouches("second", false, false, nullptr, 1);
    recordTouches("third", false, false, nullptr, 1);
    EXPECT_EQ(tap(), (Calls{"first:began", "second:began", "third:began"}));
    // Keeps the listener alive between leaving the dispatcher and being added again.
    first->retain();
    dispatcher()->removeEventListener(first);
    dispatcher()->addEventListenerWithFixedPriority(first, 1);
    first->release();
    // Equal fixed priorities are heard in the order of registration, and registering again counts
    // as new.
    EXPECT_EQ(tap(), (Calls{"second:began", "third:began", "first:began"}));
}

TEST_F(DispatchListOrderTest, ListenersOfOneNodeKeepTheirOrderOfAddition) {
    Node* node = addNode(nullptr);
    recordTouches("first", false, false, node);
    EventListenerTouchOneByOne* second = recordTouches("second", false, false, node);
    recordTouches("third", false, false, node);
    EXPECT_EQ(tap(), (Calls{"first:began", "second:began", "third:began"}));
    dispatcher()->removeEventListener(second);
    // Added at the end, not in the place that "second" left free.
    recordTouches("fourth", false, false, node);
    EXPECT_EQ(tap(), (Calls{"first:began", "third:began", "fourth:began"}));
}

TEST_F(DispatchListOrderTest, ANodeWhoseListenersAllWentKeepsApartFromTheNodeAfterIt) {
    Node* a = addNode(nullptr, 1);
    Node* b = addNode(nullptr, 0);
    recordTouches("a1", false, false, a);
    recordTouches("a2", false, false, a);
    dispatcher()->removeEventListenersForTarget(a);
    recordTouches("b1", false, false, b); // may take the room a's listeners had
    EventListenerTouchOneByOne* a3 = recordTouches("a3", false, false, a);
    recordTouches("a4", false, false, a);
    recordTouches("b2", false, false, b);
    // a has z 1 and b has z 0, so a's listeners come first although b1 was registered before a3.
    EXPECT_EQ(tap(), (Calls{"a3:began", "a4:began", "b1:began", "b2:began"}));
    dispatcher()->pauseEventListenersForTarget(a);
    // The pause must reach a3 and a4 and nothing of b, even though the two nodes' listeners were
    // added in turns.
    EXPECT_EQ(tap(), (Calls{"b1:began", "b2:began"}));
    dispatcher()->resumeEventListenersForTarget(a);
    dispatcher()->removeEventListener(a3);
    dispatcher()->removeEventListenersForTarget(b);
    EXPECT_EQ(tap(), (Calls{"a4:began"}));
    // b has no listeners left, so pausing it must change nothing for a4.
    dispatcher()->pauseEventListenersForTarget(b);
    EXPECT_EQ(tap(), (Calls{"a4:began"}));
}

} // namespace
