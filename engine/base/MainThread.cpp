#include "engine/base/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {

namespace {
std::atomic<std::thread::id> gMainThread{};
} // namespace

void markMainThread() { gMainThread.store(std::this_thread::get_id()); }

bool isMainThread() {
    std::thread::id self = std::this_thread::get_id();
    std::thread::id expected{};
    if (gMainThread.compare_exchange_strong(expected, self)) return true;
    return expected == self;
}

} // namespace engine
