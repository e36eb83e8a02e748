#include "Common.h"

#include <string>

#include "Classes/config/CommonTemplate.h"
#include "Classes/stats/PUtils.h"
#include "bridge/YKBridgeText.h"
#include "bridge/YKUtils.h"
#include "engine/platform/KeyValueStore.h"

// The player's A/B team, the rating prompts and the contact e-mail.

namespace {

constexpr int kActionEMail = 2;
constexpr int kActionAppVersion = 18;
constexpr int kActionUserId = 105;
constexpr int kActionFallbackUserId = 112;
constexpr const char* kABTeamChosenKey = "initABTeam";
constexpr const char* kFirstRateShownKey = "first_rate_show";
constexpr const char* kStoreUrlRow = "Google:THIS_APP_STORE_URL";
constexpr const char* kFeedbackRow = "Google:EMAIL_FEEDBACK";
// Characters of the user id's end that decide the team.
constexpr size_t kTeamIdDigits = 6;

std::string userId() {
    std::string id = YKUtils::callaction_retstr(kActionUserId, "");
    return id.empty() ? YKUtils::callaction_retstr(kActionFallbackUserId, "") : id;
}

} // namespace

void Common::initGameABTeam() {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    if (store->getBoolForKey(kABTeamChosenKey, false)) return;
    int team = YKUtils::randomInt(2);
    const std::string id = userId();
    if (id.size() >= kTeamIdDigits) {
        // The remainder keeps the sign: a tail read as negative gives -1 or 0.
        team = PUtils::HextoDec(id.substr(id.size() - kTeamIdDigits)) % 2;
    }
    PUtils::setGameABTeam(static_cast<GameABTeam>(team));
    store->setBoolForKey(kABTeamChosenKey, true);
    store->flush();
}

void Common::showFirstTimeRate() {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    if (store->getIntegerForKey(kFirstRateShownKey, 0) != 0) return;
    const std::string url = CommonTemplate::ValueOf(kStoreUrlRow);
    YKUtils::firstTimeRating(nullptr, "", url.c_str());
    store->setIntegerForKey(kFirstRateShownKey, 1);
    store->flush();
}

void Common::jumpRate() { YKUtils::openURL(CommonTemplate::ValueOf(kStoreUrlRow).c_str()); }

void Common::showContactEmail() {
    // The setting holds the address and the subject's start ("address|subject");
    // the values added from the Java side must not add fields of their own.
    const std::string version = YKUtils::callaction_retstr(kActionAppVersion, "");
    const std::string text = CommonTemplate::ValueOf(kFeedbackRow) + yk_bridge::safeField(version, "|") +
                             "|User ID : " + yk_bridge::safeField(userId(), "|") + "\n\nType Your Message Here:";
    YKUtils::callaction_void(kActionEMail, text.c_str());
}
