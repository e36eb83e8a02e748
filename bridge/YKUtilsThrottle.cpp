#include <map>

#include "YKUtils.h"

// The per-name click throttle shared by the game's buttons.

namespace {

std::map<std::string, int64_t> s_canClickLastTimeMap;

} // namespace

bool YKUtils::canClick(const std::string& name, long ms) {
    const int64_t now = millisecond();
    const auto it = s_canClickLastTimeMap.find(name);
    if (it == s_canClickLastTimeMap.end()) {
        s_canClickLastTimeMap.emplace(name, now);
        return true;
    }
    // The wait runs from the last accepted press; a clock that went back
    // counts as the wait having passed.
    if (now < it->second || now - it->second > static_cast<int64_t>(ms)) {
        it->second = now;
        return true;
    }
    return false;
}
