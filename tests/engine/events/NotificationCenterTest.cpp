/*
 * Checks that posts reach observers by name and sender, in order of registration, and that
 * observers may be changed while a post is running. The center is shared by the whole process, so
 * the fixture clears its own observers after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/NotificationCenter.h"

using namespace engine;

namespace {

class Observer : public Ref {
public:
    Observer() = default;
};

// The callbacks capture the fixture, so one left registered would refer to a destroyed object at a
// later post of the same name.
class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (Observer* o : {&a, &b, &c}) center->removeAllObservers(o);
    }
    NotificationCenter* center = NotificationCenter::getInstance();
    Observer a, b, c;
    std::vector<std::string> calls;
};

TEST_F(NotificationCenterTest, PostsReachObserversOfTheNameInOrder) {
    center->addObserver(
        &a, [&](Ref*) { calls.push_back("a"); }, "goldChanged");
    center->addObserver(
        &b, [&](Ref*) { calls.push_back("b"); }, "goldChanged");
    center->addObserver(
        &a, [&](Ref*) { calls.push_back("a again"); }, "goldChanged"); // ignored
    center->addObserver(
        &c, [&](Ref*) { calls.push_back("c"); }, "other");
    center->postNotification("goldChanged");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    center->removeObserver(&a, "goldChanged");
    calls.clear();
    center->postNotification("goldChanged");
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
    // The result counts the registrations removed, which is one for this observer.
    EXPECT_EQ(center->removeAllObservers(&b), 1);
    EXPECT_FALSE(center->hasObserver(&b, "goldChanged"));
}

TEST_F(NotificationCenterTest, ASenderFiltersPostsWithAnotherObject) {
    Ref* got = nullptr;
    int heard = 0;
    // Registered for one sender: a post with a different object is filtered out, but one with no
    // object gets through, which brings the count to 2.
    center->addObserver(
        &a,
        [&](Ref* object) {
            got = object;
            ++heard;
        },
        "n", &b);
    center->postNotification("n", &c);
    EXPECT_EQ(heard, 0);
    center->postNotification("n", &b);
    EXPECT_EQ(got, &b);
    center->postNotification("n");
    EXPECT_EQ(heard, 2);
}

TEST_F(NotificationCenterTest, ObserversChangedDuringAPost) {
    center->addObserver(
        &a,
        [&](Ref*) {
            calls.push_back("a");
            center->removeObserver(&b, "n");
            center->addObserver(
                &c, [&](Ref*) { calls.push_back("c"); }, "n");
            center->removeObserver(&a, "n"); // itself, while its callback runs
        },
        "n");
    center->addObserver(
        &b, [&](Ref*) { calls.push_back("b"); }, "n");

    // The removed observer is skipped although its turn had not come, and the one added meanwhile
    // waits for the next post. The list is not cleared in between, so its "a" is from the first
    // post.
    center->postNotification("n");
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    center->postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

} // namespace
