/*
 * Supplies the process time from an installed clock or, when none is installed, from the system
 * clock. ManualClock keeps both its times under one mutex, so advance() moves them as one step.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

class SystemClock : public Clock {
public:
    int64_t wallMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    double monoMs() const override {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    }
};

SystemClock gSystemClock;
// Null stands for the system clock.
std::atomic<Clock*> gInstalled{nullptr};

} // namespace

ManualClock::ManualClock(int64_t epochMs, double monoStartMs)
    : _wallMs(static_cast<double>(epochMs)), _monoMs(monoStartMs) {}

int64_t ManualClock::wallMs() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // The time is kept as a double so that fractions add up: three advances of 0.4 ms read as 1.
    // Flooring also rounds down before the epoch, where a plain cast would round up.
    return static_cast<int64_t>(std::floor(_wallMs));
}

double ManualClock::monoMs() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _monoMs;
}

void ManualClock::set(int64_t wallMs) {
    std::lock_guard<std::mutex> lock(_mutex);
    _wallMs = static_cast<double>(wallMs);
}

void ManualClock::advance(double ms) {
    // Written as a negated test so that NaN is rejected along with zero and negative values.
    if (!(ms > 0.0)) return;
    std::lock_guard<std::mutex> lock(_mutex);
    _wallMs += ms;
    _monoMs += ms;
}

namespace clock {

Clock* current() {
    Clock* c = gInstalled.load(std::memory_order_acquire);
    return c ? c : &gSystemClock;
}

void install(Clock* clock) { gInstalled.store(clock == &gSystemClock ? nullptr : clock, std::memory_order_release); }

int64_t wallMs() { return current()->wallMs(); }
double monoMs() { return current()->monoMs(); }

} // namespace clock

} // namespace engine
