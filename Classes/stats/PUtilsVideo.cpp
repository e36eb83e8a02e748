/*
 * Starts a free reward video, or shows a message when there is no network or no video is ready.
 * Each request has its own lock key, drawn from a counter.
 */
#include "PUtils.h"

#include "Classes/config/FontsTemplate.h"
#include "bridge/YKUtils.h"

namespace {

// Process-wide; every request moves it on, whether or not a video plays.
int s_freeVideoCounter = 1;

std::string rowValue(const char* fid) {
    return FontsTemplate::hasRow(fid) ? FontsTemplate::Tem(fid)->value : std::string();
}

void showMessage(const char* textFid) {
    const std::string title = rowValue("fid_common_message_title");
    const std::string text = rowValue(textFid);
    YKUtils::showMessage(title.c_str(), text.c_str());
}

} // namespace

// Only previews the key: at counter 1 it gives "video2" until playGetFreeVideo moves the counter
// on.
std::string PUtils::nextFreeVideoLockKey() { return "video" + std::to_string(s_freeVideoCounter + 1); }

void PUtils::playGetFreeVideo() {
    // Must come before the increment, so that this request uses the key nextFreeVideoLockKey has
    // just given callers.
    const std::string lockKey = nextFreeVideoLockKey();
    ++s_freeVideoCounter;
    if (!YKUtils::isNetworkAvailable()) {
        showMessage("fid_common_no_network");
    } else if (!YKUtils::isGetFreeRewardVideoReady(lockKey)) {
        showMessage("fid_common_video_ready_failed");
    } else {
        YKUtils::playGetFreeRewardVideo(lockKey);
    }
}
