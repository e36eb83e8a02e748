// The coin balance: its boundaries, the "goldChanged" notification, and that
// every change survives a restart of the key-value store.
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "Classes/app/Gold.h"
#include "engine/base/Ref.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace {

// Serves as the handle under which the callback is registered and later removed.
struct Observer : engine::Ref {};

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        store()->setFolder(temp.path());
        // The callback captures this, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::NotificationCenter::getInstance()->addObserver(
            &observer, [this](engine::Ref*) { ++posts; }, Gold::kGoldChangedNotification);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&observer);
        store()->setFolder("");
    }
    static engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }
    // Writes the key directly instead of going through Gold, so a test can plant values such as
    // -20 without a notification. The flush puts the start value in the file; a later change that
    // was not saved would then show up as the old balance after a reload.
    void setBalance(int balance) {
        store()->setIntegerForKey(Gold::kGoldKey, balance);
        store()->flush();
    }
    // The balance as a restarted store reads it from the file.
    int balanceAfterRestart() {
        store()->reload();
        return Gold::getTotalGold();
    }

    TempDir temp;
    Observer observer;
    int posts = 0;
};

TEST_F(WalletTest, AddAndSpendKeepTheBoundariesAndPersist) {
    enum Op { Add, Sub };
    struct Case {
        const char* what;
        int start;
        Op op;
        int n;
        int expected;
        bool posted;
    };
    // The overflow row starts at INT_MAX - 2 and adds 10: only 2 fit, the balance stops at
    // INT_MAX, and the change is still posted. Rows with posted false expect the start balance
    // back.
    const Case cases[] = {
        {"add to an empty wallet", 0, Add, 7, 7, true},
        {"add nothing", 5, Add, 0, 5, false},
        {"add a negative amount", 5, Add, -3, 5, false},
        {"add past the largest int stops there", INT_MAX - 2, Add, 10, INT_MAX, true},
        {"spend the whole balance", 5, Sub, 5, 0, true},
        {"spend part", 5, Sub, 2, 3, true},
        {"spend more than the balance", 5, Sub, 6, 5, false},
        {"spend nothing", 5, Sub, 0, 5, false},
        {"spend a negative amount", 5, Sub, -4, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBalance(c.start);
        // The counter runs on through the whole table, so it is cleared before the operation under
        // test.
        posts = 0;
        if (c.op == Add) Gold::addGold(c.n);
        else Gold::subGold(c.n);
        EXPECT_EQ(Gold::getTotalGold(), c.expected);
        EXPECT_EQ(posts, c.posted ? 1 : 0);
        EXPECT_EQ(balanceAfterRestart(), c.expected);
    }
}

TEST_F(WalletTest, StartsEmptyAndNeverReadsNegative) {
    EXPECT_EQ(Gold::getTotalGold(), 0);
    EXPECT_FALSE(store()->isKeyExist(Gold::kGoldKey));
    Gold::addGold(0);
    // Adding zero must not create the key either; a written 0 would read the same through
    // getTotalGold.
    EXPECT_FALSE(store()->isKeyExist(Gold::kGoldKey));
    setBalance(-20); // a damaged file
    EXPECT_EQ(Gold::getTotalGold(), 0);
    // The stored -20 counts as 0, so not even 1 is affordable and nothing is posted.
    Gold::subGold(1);
    EXPECT_EQ(posts, 0);
}

TEST_F(WalletTest, SubGoldCallBackOnlyWhenAffordableAndLeavesTheBalance) {
    setBalance(5);
    std::vector<std::pair<int, int>> calls;
    auto record = [&calls](int n, int ok) { calls.emplace_back(n, ok); };
    Gold::doEventSubGoldCallBack(6, record);
    Gold::doEventSubGoldCallBack(5, record);
    Gold::doEventSubGoldCallBack(5, nullptr);
    // Only 5 out of 5 reaches the callback, with ok 1. The request for 6 makes no call at all, and
    // a null callback is accepted.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{5, 1}}));
    EXPECT_EQ(Gold::getTotalGold(), 5);
    EXPECT_EQ(posts, 0);
}

} // namespace
