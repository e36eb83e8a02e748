/*
 * Checks the order rule shared by touches, keys and custom events, along with registration, key
 * delivery, custom event data and the enabled switches. The parameterized tests run once per kind:
 * listen() registers a listener that notes its name, dispatchOne() sends one event of that kind,
 * and the names come back in the order of the calls. One expected list therefore serves all three
 * kinds. The remaining tests use the plain fixture and look at one rule each.
 */
#include "EventsFixture.h"

#include "engine/events/EventKeyboard.h"
#include "engine/scene/ProtectedNode.h"

using namespace engine;

namespace {

// The kind of event that a run of the parameterized tests uses for both listening and sending.
enum class Kind { Touch, Key, Custom };
// Test names and failures show the kind by its name.
void PrintTo(Kind kind, std::ostream* os) {
    *os << (kind == Kind::Touch ? "Touch" : kind == Kind::Key ? "Key" : "Custom");
}

// The same order rule holds for touches, keys and custom events.
class DispatchOrderTest : public EventsTest, public ::testing::WithParamInterface<Kind> {
protected:
    // Registers a listener of the current kind that adds its name to calls. With a node it takes
    // its place from the scene graph and fixedPriority is ignored; without one the priority must
    // not be 0, which the dispatcher refuses.
    void listen(const std::string& name, Node* node, int fixedPriority = 0) {
        EventListener* l = nullptr;
        switch (GetParam()) {
        case Kind::Touch: {
            auto* t = EventListenerTouchOneByOne::create();
            t->onTouchBegan = [this, name](Touch*, Event*) {
                calls.push_back(name);
                // Turns the touch down, so it goes on to the next listener and leaves one entry
                // per name.
                return false;
            };
            l = t;
            break;
        }
        case Kind::Key: {
            auto* k = EventListenerKeyboard::create();
            // Only the press is noted. The back key sent by dispatchOne() brings a release too,
            // which would double each name.
            k->onKeyPressed = [this, name](EventKeyboard::KeyCode, Event*) { calls.push_back(name); };
            l = k;
            break;
        }
        case Kind::Custom:
            // The event name must match the one that dispatchOne() sends.
            l = EventListenerCustom::create("order", [this, name](EventCustom*) { calls.push_back(name); });
            break;
        }
        bool added = node ? dispatcher()->addEventListenerWithSceneGraphPriority(l, node)
                          : dispatcher()->addEventListenerWithFixedPriority(l, fixedPriority);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(added);
    }

    // Sends one event of the current kind and returns the names heard. Taking the calls also
    // empties the list, so each result covers a single event.
    std::vector<std::string> dispatchOne() {
        switch (GetParam()) {
        case Kind::Touch:
            down(1, 10, 10);
            // Ends the touch, so that the next call can start a new one with the same id.
            up(1, 10, 10);
            break;
        case Kind::Key: view->handleKey(EventKeyboard::KeyCode::KEY_BACK); break;
        case Kind::Custom: dispatcher()->dispatchCustomEvent("order"); break;
        }
        return takeCalls();
    }
};

TEST_P(DispatchOrderTest, NegativeFixedThenSceneFrontMostFirstThenPositiveFixed) {
    // scene
    //  a (z 0): a1 (z -1), a2 (z 0)
    //  b (z 2), added before c
    //  c (z 1)
    //  d (z 0, global z 5)
    //  e (z 3, protected): parts q1 (z -1), q2 (z 1); children r1 (z -1), r2 (z 0)
    // Draw order: a1 a a2 d c b q1 r1 e q2 r2; d is in front of all by global z.
    Node* a = addNode(nullptr, 0);
    Node* a1 = addNode(a, -1);
    Node* a2 = addNode(a, 0);
    Node* b = addNode(nullptr, 2);
    Node* c = addNode(nullptr, 1);
    Node* d = addNode(nullptr, 0);
    // The global z puts d in front of all nodes with global z 0, whatever their local z.
    d->setGlobalZOrder(5);
    ProtectedNode* e = ProtectedNode::create();
    scene->addChild(e, 3);
    Node* q1 = Node::create();
    Node* q2 = Node::create();
    e->addProtectedChild(q1, -1);
    e->addProtectedChild(q2, 1);
    Node* r1 = addNode(e, -1);
    Node* r2 = addNode(e, 0);

    // Registered out of order on purpose to no effect: +7 comes before -1 and the nodes follow in
    // alphabetical order, so the expected list can only come from sorting.
    listen("+7", nullptr, 7);
    listen("-1", nullptr, -1);
    for (auto [name, node] : std::vector<std::pair<const char*, Node*>>{{"a", a},
                                                                        {"a1", a1},
                                                                        {"a2", a2},
                                                                        {"b", b},
                                                                        {"c", c},
                                                                        {"d", d},
                                                                        {"e", e},
                                                                        {"q1", q1},
                                                                        {"q2", q2},
                                                                        {"r1", r1},
                                                                        {"r2", r2}}) {
        listen(name, node);
    }
    listen("+1", nullptr, 1);
    listen("-10", nullptr, -10);

    // The draw order read backwards, between the negative and the positive priorities. For e the
    // sign of z decides the side: q1 and r1 lie behind it, q2 and r2 in front. On either side the
    // protected parts are drawn before the children, so r2 with z 0 is heard before q2 with z 1.
    EXPECT_EQ(dispatchOne(), (std::vector<std::string>{"-10", "-1", "d", "r2", "q2", "e", "r1", "q1", "b", "c", "a2",
                                                       "a", "a1", "+1", "+7"}));

    // The order follows the scene graph as it is now, without a draw.
    scene->reorderChild(a, 10);
    // a takes a1 and a2 along and passes e, since 10 is above 3. It stays behind d, because global
    // z is compared first.
    EXPECT_EQ(dispatchOne(), (std::vector<std::string>{"-10", "-1", "d", "a2", "a", "a1", "r2", "q2", "e", "r1", "q1",
                                                       "b", "c", "+1", "+7"}));
}

TEST_P(DispatchOrderTest, EqualZKeepsInsertionOrderAndOneNodeKeepsAdditionOrder) {
    Node* first = addNode(nullptr);
    Node* second = addNode(nullptr);
    listen("first", first);
    listen("second.1", second);
    listen("second.2", second);
    listen("+1.1", nullptr, 1);
    listen("+1.2", nullptr, 1);
    // Among nodes of equal z the one added later is in front and is heard first. Listeners on one
    // node, or with one fixed priority, go the other way: the first added is heard first.
    EXPECT_EQ(dispatchOne(), (std::vector<std::string>{"second.1", "second.2", "first", "+1.1", "+1.2"}));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, DispatchOrderTest, ::testing::Values(Kind::Touch, Kind::Key, Kind::Custom),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             // Gives each run a readable ending such as "/Touch" in place of an
                             // index. These endings have to be unique and without spaces or
                             // punctuation.
                             return info.param == Kind::Touch ? "Touch" : info.param == Kind::Key ? "Key" : "Custom";
                         });

TEST_F(EventsTest, RegistrationErrorsAreRefused) {
    auto* listener = EventListenerTouchOneByOne::create();
    EXPECT_FALSE(dispatcher()->addEventListenerWithFixedPriority(listener, 1)) << "no onTouchBegan";
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    EXPECT_FALSE(dispatcher()->addEventListenerWithFixedPriority(listener, 0)) << "0 is reserved";
    EXPECT_FALSE(dispatcher()->addEventListenerWithSceneGraphPriority(listener, nullptr));
    EXPECT_FALSE(dispatcher()->addEventListenerWithFixedPriority(nullptr, 1));
    // A refused call leaves the listener unregistered, so the same object can still be added
    // below.
    EXPECT_FALSE(listener->isRegistered());

    ASSERT_TRUE(dispatcher()->addEventListenerWithFixedPriority(listener, -3));
    EXPECT_FALSE(dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene)) << "already registered";
    // The refused second registration must not have touched the priority from the first.
    EXPECT_EQ(listener->getFixedPriority(), -3);
    EXPECT_FALSE(dispatcher()->setPriority(listener, 0));
    // A priority may change sign while registered: -3 is heard before the nodes, 4 after them.
    EXPECT_TRUE(dispatcher()->setPriority(listener, 4));
    EXPECT_EQ(listener->getFixedPriority(), 4);
}

TEST_F(EventsTest, KeysReachEveryListenerAndNeverSwallow) {
    Node* back = addNode(nullptr, 0);
    Node* front = addNode(nullptr, 1);
    std::vector<std::pair<std::string, int>> heard;
    auto listen = [&](const std::string& name, Node* node) {
        auto* k = EventListenerKeyboard::create();
        // The name is captured by value, since the parameter is gone by the time a key arrives;
        // heard is captured by reference and outlives the calls.
        k->onKeyPressed = [&, name](EventKeyboard::KeyCode code, Event*) {
            heard.emplace_back(name + ":down", static_cast<int>(code));
        };
        k->onKeyReleased = [&, name](EventKeyboard::KeyCode code, Event*) {
            heard.emplace_back(name + ":up", static_cast<int>(code));
        };
        if (node) dispatcher()->addEventListenerWithSceneGraphPriority(k, node);
        else dispatcher()->addEventListenerWithFixedPriority(k, 1);
    };
    listen("back", back);
    listen("front", front);
    listen("fixed", nullptr);

    view->handleKey(EventKeyboard::KeyCode::KEY_BACK);
    // With true as the second argument only the press is sent. The call above sends a press and
    // then a release.
    view->handleKey(EventKeyboard::KeyCode::KEY_MENU, true);
    using P = std::pair<std::string, int>;
    // 6 and 18 are the codes of the back and menu keys. The press goes round all three listeners
    // before the release starts, and menu has no ":up" entries.
    EXPECT_EQ(heard, (std::vector<P>{{"front:down", 6},
                                     {"back:down", 6},
                                     {"fixed:down", 6},
                                     {"front:up", 6},
                                     {"back:up", 6},
                                     {"fixed:up", 6},
                                     {"front:down", 18},
                                     {"back:down", 18},
                                     {"fixed:down", 18}}));
}

TEST_F(EventsTest, CustomEventsCarryTheirDataToListenersOfThatName) {
    int other = 0;
    std::vector<void*> data;
    // Keeps the bare pointer of each event, so the check below compares addresses and not content.
    EventListenerCustom* listener = dispatcher()->addCustomEventListener("checkCanPutBlockLayer", [&](EventCustom* e) {
        EXPECT_EQ(e->getEventName(), "checkCanPutBlockLayer");
        data.push_back(e->getUserData());
    });
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(listener->isRegistered());
    dispatcher()->addCustomEventListener("other", [&](EventCustom*) { ++other; });

    int number = 42;
    const char* text = "text";
    dispatcher()->dispatchCustomEvent("checkCanPutBlockLayer", &number);
    dispatcher()->dispatchCustomEvent("checkCanPutBlockLayer", const_cast<char*>(text));
    // Sent without data, which the listener sees as a null pointer.
    dispatcher()->dispatchCustomEvent("checkCanPutBlockLayer");
    EXPECT_EQ(data, (std::vector<void*>{&number, const_cast<char*>(text), nullptr}));
    EXPECT_EQ(other, 0);

    // Removes by event name: the listener for "other" is not affected and counts its event below.
    dispatcher()->removeCustomEventListeners("checkCanPutBlockLayer");
    EXPECT_FALSE(listener->isRegistered());
    dispatcher()->dispatchCustomEvent("checkCanPutBlockLayer");
    dispatcher()->dispatchCustomEvent("other");
    // Still the three pointers from before, so the event sent after the removal reached no one.
    EXPECT_EQ(data.size(), 3u);
    EXPECT_EQ(other, 1);
}

TEST_F(EventsTest, ADisabledDispatcherOrListenerHearsNothing) {
    int heard = 0;
    EventListenerCustom* listener = dispatcher()->addCustomEventListener("x", [&](EventCustom*) { ++heard; });
    // Switches off this one listener while the dispatcher still runs; further down it is the other
    // way round.
    listener->setEnabled(false);
    dispatcher()->dispatchCustomEvent("x");
    listener->setEnabled(true);
    dispatcher()->setEnabled(false);
    dispatcher()->dispatchCustomEvent("x");
    dispatcher()->setEnabled(true);
    dispatcher()->dispatchCustomEvent("x");
    // Only the last event counts. The two sent while something was switched off are lost, not kept
    // for later.
    EXPECT_EQ(heard, 1);
}

} // namespace
