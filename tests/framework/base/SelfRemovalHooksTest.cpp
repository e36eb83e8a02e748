// A node may take itself off the scene from any of its touch hooks; the rest
// of that touch must not reach the freed node.
#include "FrameworkFixture.h"

#include "engine/base/AutoreleasePool.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// HookCase takes a pointer to the fixture, and the fixture takes HookCase as its parameter, so one
// of the two has to be declared first.
class SelfRemovalHookTest;

// One hook to remove the node from, the finger movements that trigger it, and what may be heard.
// Both functions are plain pointers, so their lambdas cannot capture and get what they need as
// arguments.
struct HookCase {
    const char* name;
    // Sets the hook that removes the node (through remove) and records its name.
    void (*hook)(YKTestNode* node, const std::function<void(Node*)>& remove);
    // Drives the finger(s) over the node at (100, 100)-(200, 200).
    void (*touch)(SelfRemovalHookTest* test);
    // The full list in order, so a hook that still runs after the removal fails the test as an
    // extra entry.
    Calls expected;
};
// Test names and failures show the case by its name.
void PrintTo(const HookCase& c, std::ostream* os) { *os << c.name; }

// The touch functions in the table are not members of the fixture, so the protected helpers they
// call are made public here.
class SelfRemovalHookTest : public FrameworkTest, public ::testing::WithParamInterface<HookCase> {
public:
    using FrameworkTest::cancel;
    using FrameworkTest::down;
    using FrameworkTest::move;
    using FrameworkTest::tap;
    using FrameworkTest::up;
};

TEST_P(SelfRemovalHookTest, TheTouchEndsSafelyAfterTheNodeRemovedItself) {
    const HookCase& c = GetParam();
    YKTestNode* node = YKTestNode::create();
    node->setPosition(100, 100);
    // Stands in every case as a witness: it shows whether a click came before the removal or was
    // dropped because of it.
    node->setOnClick([this](Node*, YKTouchEvent*) { calls.push_back("click"); });
    c.hook(node, [this](Node* n) {
        // The call is recorded before the removal, because losing its last reference can free the
        // node together with the hook that is running.
        calls.push_back("removed");
        n->removeFromParent();
    });
    scene->addChild(node);
    // Without this, the pool's reference would keep the node alive through the touch and hide any
    // use after its removal.
    AutoreleasePool::getInstance()->clear(); // the scene holds the only reference
    c.touch(this);
    EXPECT_EQ(takeCalls(), c.expected);
    // The finger must be given up even though its node has gone, or framework nodes would go on
    // treating it as busy.
    EXPECT_EQ(YKBase::globalMovingTouchId, -1);
    EXPECT_TRUE(scene->getChildren().empty());
    tap(150, 150); // nothing left to touch
    EXPECT_TRUE(takeCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelfRemovalHookTest,
    ::testing::Values(HookCase{"TouchEnded",
                               [](YKTestNode* n, const std::function<void(Node*)>& remove) {
                                   // The hook copies remove, as do the ones below. The parameter
                                   // refers to a temporary that is gone before the first touch
                                   // arrives.
                                   n->setOnTouchEnded([remove](Node* node, YKTouchEvent*) { remove(node); });
                               },
                               [](SelfRemovalHookTest* test) { test->tap(150, 150); }, Calls{"click", "removed"}},
                      HookCase{"DoubleClick",
                               [](YKTestNode* n, const std::function<void(Node*)>& remove) {
                                   n->setOnDoubleClick([remove](Node* node, YKTouchEvent*) { remove(node); });
                               },
                               [](SelfRemovalHookTest* test) {
                                   // The clock stands still between the taps, so the second is a
                                   // double click. The first gives "click" and the second removes
                                   // the node.
                                   test->tap(150, 150);
                                   test->tap(150, 150);
                               },
                               Calls{"click", "removed"}},
                      HookCase{"Moving",
                               [](YKTestNode* n, const std::function<void(Node*)>& remove) {
                                   n->setOnMoving([remove](Node* node, YKTouchEvent*) { remove(node); });
                               },
                               [](SelfRemovalHookTest* test) {
                                   // The first move covers 30 points, which is a drag and not a
                                   // tap, and the hook removes the node there. The second move and
                                   // the lift must then add nothing.
                                   test->down(0, 150, 150);
                                   test->move(0, 180, 150);
                                   test->move(0, 190, 150);
                                   test->up(0, 190, 150);
                               },
                               Calls{"removed"}},
                      HookCase{"MoveEnded",
                               [](YKTestNode* n, const std::function<void(Node*)>& remove) {
                                   n->setOnMoveEnded([remove](Node* node, YKTouchEvent*) { remove(node); });
                               },
                               [](SelfRemovalHookTest* test) {
                                   // The node survives the move here and is removed when the
                                   // finger lifts, so the end of that same lift has to cope with
                                   // its absence.
                                   test->down(0, 150, 150);
                                   test->move(0, 190, 150);
                                   test->up(0, 190, 150);
                               },
                               Calls{"removed"}},
                      HookCase{"Cancelled",
                               [](YKTestNode* n, const std::function<void(Node*)>& remove) {
                                   n->setOnTouchCancelled([remove](Node* node, YKTouchEvent*) { remove(node); });
                               },
                               [](SelfRemovalHookTest* test) {
                                   // A cancelled tap would normally go on to a click, but the
                                   // removal in the cancel hook comes first and so no "click" is
                                   // expected.
                                   test->down(0, 150, 150);
                                   test->cancel(0, 150, 150);
                               },
                               Calls{"removed"}},
                      HookCase{"TouchAble",
                               [](YKTestNode* n, const std::function<void(Node*)>& remove) {
                                   // The hook accepts the touch although it has just removed the
                                   // node. The 2 point move and the lift would make a click on a
                                   // node still in place, yet only "removed" may be heard.
                                   n->setOnTouchAble([remove](Node* node, YKTouchEvent*) {
                                       remove(node);
                                       return true;
                                   });
                               },
                               [](SelfRemovalHookTest* test) {
                                   test->down(0, 150, 150);
                                   test->move(0, 152, 150);
                                   test->up(0, 152, 150);
                               },
                               Calls{"removed"}}),
    [](const ::testing::TestParamInfo<HookCase>& info) { return std::string(info.param.name); });

} // namespace
