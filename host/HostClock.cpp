/*
 * Reads steady_clock, so a change of the system time does not shift the result.
 */
#include "HostClock.h"

#include <chrono>

namespace host_clock {

namespace {

const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();

} // namespace

double msSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start).count();
}

} // namespace host_clock
