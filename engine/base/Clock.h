#pragma once

#include <cstdint>
#include <mutex>

namespace engine {

// A source of time. The process reads the installed clock through
// engine::clock::wallMs() and monoMs(); tests and the headless host
// install a ManualClock instead of the system one.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch.
    virtual int64_t wallMs() const = 0;
    // Steady milliseconds from an arbitrary start, never going back.
    virtual double monoMs() const = 0;
};

// Time that moves only when told to; both clocks advance together.
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t epochMs = 0, double monoStartMs = 0.0);

    int64_t wallMs() const override;
    double monoMs() const override;

    // Sets the wall clock; the steady clock is unchanged.
    void set(int64_t wallMs);
    // Moves both clocks forward by ms (negative values are ignored).
    void advance(double ms);

private:
    mutable std::mutex _mutex;
    double _wallMs;
    double _monoMs;
};

namespace clock {

int64_t wallMs();
double monoMs();

// Installs a clock (not owned); null restores the system clock.
void install(Clock* clock);
Clock* current();

} // namespace clock

// Installs a clock for the lifetime of the scope, then restores the previous one.
class ClockScope {
public:
    explicit ClockScope(Clock* clock) : _previous(clock::current()) { clock::install(clock); }
    ~ClockScope() { clock::install(_previous); }
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    Clock* _previous;
};

} // namespace engine
