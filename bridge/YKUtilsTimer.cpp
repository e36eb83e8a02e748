/*
 * Turns deferrals and Java replies into one-shot scheduler entries on a single shared target. As
 * the target is the same, the key tells entries apart, hence the two counters with different
 * prefixes.
 */
#include "YKUtilsTimer.h"

#include "YKBridgeInternal.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

namespace {

YKUtilsTimer* s_timer = nullptr;
// Number the keys of one-shot deferrals and of reply deliveries.
int s_deferralCounter = 0;
int s_replyCounter = 0;

void scheduleOnce(void* target, float seconds, const std::string& key, std::function<void(float)> fn) {
    engine::Director::getInstance()->getScheduler()->schedule(std::move(fn), target, 0.0f, 0, seconds, false, key);
}

} // namespace

YKUtilsTimer* YKUtilsTimer::getInstance() {
    if (!s_timer) {
        s_timer = new YKUtilsTimer();
    }
    return s_timer;
}

void YKUtilsTimer::delayExecute(float seconds, std::function<void(float)> fn) {
    getInstance()->execute(seconds, std::move(fn));
}

void YKUtilsTimer::execute(float seconds, std::function<void(float)> fn) {
    // An empty function would throw when the tick called it, so it is dropped before a key is used
    // up.
    if (!fn) {
        return;
    }
    ++s_deferralCounter;
    scheduleOnce(this, seconds, "_utilsTimer" + std::to_string(s_deferralCounter), std::move(fn));
}

void YKUtilsTimer::start(int value, std::string text) {
    YKUtilsTimer* timer = getInstance();
    ++s_replyCounter;
    // The held callback is looked up when the tick runs, not here, so a request sent or a clear
    // made in between decides who gets this reply.
    scheduleOnce(timer, 0.0f, "_replyTimer" + std::to_string(s_replyCounter),
                 [timer, value, text = std::move(text)](float) { timer->onTimer(value, text); });
}

void YKUtilsTimer::onTimer(int value, const std::string& text) { yk_bridge::deliverToHeldCallback(value, text); }
