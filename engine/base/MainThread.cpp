#include "engine/base/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {

namespace {
std::atomic<std::thread::id> gMainThread{};
std::atomic<MainThreadQueue> gQueue{nullptr};
} // namespace

void markMainThread() { gMainThread.store(std::this_thread::get_id()); }

bool isMainThread() {
    const std::thread::id self = std::this_thread::get_id();
    // A plain load once the main thread is known: the exchange below is a
    // locked instruction, which would wait for every earlier store.
    std::thread::id expected = gMainThread.load(std::memory_order_acquire);
    if (expected != std::thread::id{}) return expected == self;
    if (gMainThread.compare_exchange_strong(expected, self)) return true;
    return expected == self;
}

void setMainThreadQueue(MainThreadQueue queue) { gQueue.store(queue); }

void runOnMainThread(std::function<void()> fn) {
    if (MainThreadQueue queue = gQueue.load()) queue(std::move(fn));
}

} // namespace engine
