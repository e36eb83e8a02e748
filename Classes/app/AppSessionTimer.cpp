/*
 * Queues a one-shot callback on the director's scheduler for the session's start or resume. Each
 * has its own key under the same target, so the two can be removed separately. Both callbacks end
 * in refreshSession, which reads the app id and the store URL from the settings and hands them to
 * the bridge.
 */
#include "AppSessionTimer.h"

#include "Classes/config/CommonTemplate.h"
#include "bridge/YKUtils.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

namespace {

const char kStartKey[] = "sessionStart";
const char kResumeKey[] = "sessionResume";

} // namespace

AppSessionTimer::~AppSessionTimer() {
    // The scheduled lambdas hold a bare this, so both keys are removed here; a timer firing later
    // would call into a destroyed object.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(kStartKey, this);
    scheduler->unschedule(kResumeKey, this);
}

void AppSessionTimer::sessionStart() { scheduleOnce(&AppSessionTimer::onSessionStartTimer, kStartKey); }

void AppSessionTimer::sessionResume() { scheduleOnce(&AppSessionTimer::onSessionResumeTimer, kResumeKey); }

void AppSessionTimer::onSessionStartTimer(float) { refreshSession(); }

void AppSessionTimer::onSessionResumeTimer(float) { refreshSession(); }

void AppSessionTimer::scheduleOnce(void (AppSessionTimer::*callback)(float), const char* key) {
    engine::Director::getInstance()->getScheduler()->schedule([this, callback](float dt) { (this->*callback)(dt); },
                                                              this, 0.0f, 0, kDelaySeconds, false, key);
}

void AppSessionTimer::refreshSession() {
    const std::string appId = CommonTemplate::ValueOf("Google:THIS_APP_ID");
    YKUtils::updateMoreGameData("", true, appId.c_str());
    const std::string storeUrl = CommonTemplate::ValueOf("Google:THIS_APP_STORE_URL");
    YKUtils::checkRatingOnStartup(nullptr, "", storeUrl.c_str(), false);
}
