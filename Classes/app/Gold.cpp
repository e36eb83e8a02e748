/*
 * Keeps the balance in the key-value store rather than in memory, so a read fetches it anew.
 * Changes go through store, which writes, flushes and then notifies, so observers already read the
 * new balance.
 */
#include "Gold.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"

int Gold::getTotalGold() {
    int balance = engine::KeyValueStore::getInstance()->getIntegerForKey(kGoldKey, 0);
    return balance < 0 ? 0 : balance;
}

void Gold::addGold(int n) {
    if (n <= 0) return;
    int balance = getTotalGold();
    // Compares by subtraction, as balance + n could overflow; with INT_MAX - 5 stored, adding 10
    // stores INT_MAX.
    if (balance > INT_MAX - n) {
        engine::log(engine::LOG_WARN, "Gold", "balance %d + %d capped at %d", balance, n, INT_MAX);
        store(INT_MAX);
        return;
    }
    store(balance + n);
}

void Gold::subGold(int n) {
    if (n <= 0) return;
    int balance = getTotalGold();
    if (balance < n) return;
    store(balance - n);
}

void Gold::doEventSubGoldCallBack(int n, const std::function<void(int, int)>& callback) {
    // Since the balance reads as at least 0, an n of 0 or less also passes.
    if (callback && getTotalGold() >= n) callback(n, 1);
}

void Gold::addGoldAndAni(int, const engine::Vec2&, bool) {}

void Gold::store(int balance) {
    auto* values = engine::KeyValueStore::getInstance();
    values->setIntegerForKey(kGoldKey, balance);
    values->flush();
    engine::NotificationCenter::getInstance()->postNotification(kGoldChangedNotification);
}
