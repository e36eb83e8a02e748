#include "YKBridgeEvent.h"
#include "YKBridgeInternal.h"
#include "YKUtils.h"
#include "YKUtilsTimer.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/renderer/TextureCache.h"

// Replies from the Java side: memory warnings, events the Java side names
// itself, and the known replies turned into custom events 0.1 s later.

namespace {

// Reply value asking to free unused textures, and the reply action that
// names its own event.
constexpr int kValueFreeMemory = 15;
constexpr int kActionNamedEvent = 56;
constexpr float kPostDelay = 0.1f;

int s_lastReplyValue = 0;
int s_lastReplyAction = 0;
std::string s_lastReplyText;

void dispatch(const std::string& name, engine::Value* data) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
}

// Posts an event with the given data (or none) 0.1 s from now.
void postText(const char* name, const std::string& text) {
    YKUtilsTimer::delayExecute(kPostDelay, [name, text](float) {
        engine::Value data(text);
        dispatch(name, &data);
    });
}
void postInteger(const char* name, int n) {
    YKUtilsTimer::delayExecute(kPostDelay, [name, n](float) {
        engine::Value data(n);
        dispatch(name, &data);
    });
}
void postEmpty(const char* name) {
    YKUtilsTimer::delayExecute(kPostDelay, [name](float) { dispatch(name, nullptr); });
}

// "name,payload": dispatched at once when the name is not empty.
void dispatchNamedEvent(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0) {
        return;
    }
    engine::Value payload(text.substr(comma + 1));
    dispatch(text.substr(0, comma), &payload);
}

// The start and the end of a full-screen ad or video.
void adStarted(const char* event) {
    YKUtils::pauseGameSound();
    postEmpty(yk_bridge_event::kGetFreeStartedBase);
    postText(event, s_lastReplyText);
    engine::Director::getInstance()->stopAnimation();
}
void adClosed(const char* event) {
    engine::Director::getInstance()->startAnimation();
    YKUtils::resumeGameSound();
    postText(event, s_lastReplyText);
}

} // namespace

bool YKUtils::handleActionCallback() {
    namespace ev = yk_bridge_event;
    switch (s_lastReplyAction) {
    case 16: engine::Director::getInstance()->end(); return true;
    case 53: {
        const std::string key = getLastRewardVideoLockKey();
        if (!key.empty()) {
            setGetFreeUnlocked(key, true);
        }
        postInteger(ev::kGetFreeReward, s_lastReplyValue);
        return true;
    }
    case 54: adStarted(ev::kGetFreeStarted); return true;
    case 55: adClosed(ev::kGetFreeClosed); return true;
    case 68: postText(ev::kMoreGame, "show"); return true;
    case 69: postText(ev::kMoreGame, "close"); return true;
    case 70: postText(ev::kMoreGame, "selected"); return true;
    case 76:
    case 95: resumeGameSound(); return true;
    case 91: postInteger(ev::kOfferwall, s_lastReplyValue); return true;
    case 94: pauseGameSound(); return true;
    case 119: adStarted(ev::kInterstitialStarted); return true;
    case 120: adClosed(ev::kInterstitialClosed); return true;
    case 121: postText(ev::kInterstitialFail, s_lastReplyText); return true;
    case 122: postText(ev::kAdsClick, s_lastReplyText); return true;
    default: return false;
    }
}

namespace yk_bridge {

void onJavaReply(int value, const std::string& text, int action) {
    if (value == kValueFreeMemory) {
        engine::TextureCache::getInstance()->removeUnusedTextures();
        return;
    }
    if (action == kActionNamedEvent) {
        dispatchNamedEvent(text);
        return;
    }
    s_lastReplyValue = value;
    s_lastReplyAction = action;
    s_lastReplyText = text;
    if (!YKUtils::handleActionCallback() && hasHeldCallback()) {
        YKUtilsTimer::start(value, text);
    }
}

} // namespace yk_bridge
