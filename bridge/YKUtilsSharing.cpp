#include "YKBridgeText.h"
#include "YKUtils.h"

// Web addresses, e-mail, photo sharing and rating prompts. YK_PRODUCT_PAGE_URL
// is a build setting.

namespace {

constexpr int kActionOpenUrl = 1;
constexpr int kActionEMail = 2;
constexpr int kActionSharePhoto = 8;
constexpr int kActionRatingOnStartup = 22;
constexpr int kActionPromptRating = 23;
constexpr int kActionRateClickCallback = 86;

} // namespace

void YKUtils::openURL(const char* url) { callaction_void(kActionOpenUrl, url); }

void YKUtils::openBrindleTale(const char* url) { openURL(url ? url : YK_PRODUCT_PAGE_URL); }

void YKUtils::sendEMail(const char* a, const char* b, const char* c, const char* d) {
    callaction_void(kActionEMail, yk_bridge::joinFields("|", {a, b, c, d}).c_str());
}

void YKUtils::sharePhoto(const char* picturePath, const char* text, const char* appId) {
    callaction_void(kActionSharePhoto, yk_bridge::joinFields("|", {appId, picturePath, text}).c_str());
}

void YKUtils::facebookUploadPhoto(const char* picturePath, const char* text, const char* appId) {
    sharePhoto(picturePath, text, appId);
}

void YKUtils::richSharePhoto(const char* picturePath, const char* text, const char*, const char*) {
    sharePhoto(picturePath, text, "");
}

void YKUtils::callRating(bool prompt, const char* a, const char* b, const char* c, bool flag) {
    callaction_void(prompt ? kActionPromptRating : kActionRatingOnStartup,
                    yk_bridge::joinFields(",", {a, b, c, yk_bridge::flagText(flag)}).c_str());
}

void YKUtils::checkRatingOnStartup(const char* a, const char* b, const char* c, bool flag) {
    callRating(false, a, b, c, flag);
}

void YKUtils::firstTimeRating(const char* a, const char* b, const char* c) { callRating(false, a, b, c, false); }

void YKUtils::promptForRating(const char* a, const char* b, const char* c, bool flag) {
    callRating(true, a, b, c, flag);
    umengEvent0("initiativeRate");
}

void YKUtils::setRateClickCallbackEnabled(bool enabled) {
    callaction_void(kActionRateClickCallback, yk_bridge::flagText(enabled));
}
