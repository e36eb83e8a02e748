#pragma once

#include <functional>

// The coin balance, kept under "gold" in the key-value store. Every change is
// flushed at once and announced with the notification "goldChanged".
class Gold {
public:
    static constexpr const char* kGoldKey = "gold";
    static constexpr const char* kGoldChangedNotification = "goldChanged";

    // The stored balance; never below 0 (a damaged negative value reads as 0).
    static int getTotalGold();
    // Adds n > 0; the balance stops at the largest int instead of wrapping.
    // Nothing for n <= 0.
    static void addGold(int n);
    // Takes n > 0 when the balance holds at least n; nothing otherwise.
    static void subGold(int n);
    // Calls callback(n, 1) when the balance holds at least n; the balance is
    // not changed here.
    static void doEventSubGoldCallBack(int n, const std::function<void(int, int)>& callback);

private:
    static void store(int balance);
};
