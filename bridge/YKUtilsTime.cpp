/*
 * Reads the engine's wall clock, as milliseconds or as local date text, and uses its seconds to
 * seed the C library's 48-bit random generator.
 */
#include "YKUtils.h"

#include <cstdlib>
#include <ctime>

#include "engine/base/Clock.h"

namespace {

// The engine's wall clock as local time in the given strftime format.
std::string localTimeText(const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(engine::clock::wallMs() / 1000);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return "";
    }
    // The longest format used here fills 14 characters and the terminator.
    char text[32];
    const size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

} // namespace

int64_t YKUtils::millisecond() { return engine::clock::wallMs(); }

std::string YKUtils::getSystemYMDHMS() { return localTimeText("%Y%m%d%H%M%S"); }

std::string YKUtils::getSystemYMD() { return localTimeText("%Y%m%d"); }

// Calls within the same second restart the same sequence.
void YKUtils::randomize() { srand48(static_cast<long>(engine::clock::wallMs() / 1000)); }

// Gives 0 to n - 1 for a positive n; zero must return before the remainder, which would divide by
// it.
int YKUtils::randomInt(int n) {
    if (n == 0) {
        return 0;
    }
    return static_cast<int>(lrand48() % n);
}
