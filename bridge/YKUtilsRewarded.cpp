#include <map>

#include "YKUtils.h"

// Rewarded videos: the lock key of the last one asked for, the re-watch
// interval and what the videos unlocked while the process runs.

namespace {

constexpr int kActionPlayRewarded = 51;
constexpr int kActionRewardedReady = 52;

std::string s_lastWatchGetFreeLockKey;
float s_getFreeRewardIntervalTime = 0.0f;
std::map<std::string, YKUtils::GetFreeUnlockedInfo> s_getFreeUnlockedMap;

} // namespace

void YKUtils::playGetFreeRewardVideo(const std::string& lockKey) {
    if (!canClick("_playGetFree_", 2000)) {
        return;
    }
    s_lastWatchGetFreeLockKey = lockKey;
    callaction_void(kActionPlayRewarded, "");
}

bool YKUtils::isGetFreeRewardVideoReady(const std::string& lockKey) {
    const auto it = s_getFreeUnlockedMap.find(lockKey);
    if (s_getFreeRewardIntervalTime > 0.0f && it != s_getFreeUnlockedMap.end()) {
        const int64_t elapsedMs = millisecond() - it->second.time;
        // A clock that went back counts as the interval having passed.
        if (elapsedMs >= 0 &&
            static_cast<double>(s_getFreeRewardIntervalTime) > static_cast<double>(elapsedMs / 1000)) {
            return false;
        }
    }
    return callaction_retstr(kActionRewardedReady, "") == "1";
}

void YKUtils::setGetFreeRewardIntervalTime(float seconds) { s_getFreeRewardIntervalTime = seconds; }

std::string YKUtils::getLastRewardVideoLockKey() { return s_lastWatchGetFreeLockKey; }

void YKUtils::setGetFreeUnlocked(const std::string& key, bool unlocked) {
    const auto it = s_getFreeUnlockedMap.find(key);
    if (it != s_getFreeUnlockedMap.end()) {
        it->second.unlocked = unlocked;
        if (unlocked) it->second.time = millisecond();
    } else if (unlocked) {
        s_getFreeUnlockedMap.emplace(key, GetFreeUnlockedInfo{true, millisecond()});
    }
}

bool YKUtils::isGetFreeUnlocked(const std::string& key) {
    const auto it = s_getFreeUnlockedMap.find(key);
    return it != s_getFreeUnlockedMap.end() && it->second.unlocked;
}

void YKUtils::clearGetFreeUnlocked() { s_getFreeUnlockedMap.clear(); }
