#include <cstring>

#include "YKBridgeText.h"
#include "YKUtils.h"
#include "engine/base/Log.h"

// Cross-promotion (more games) and the offerwall.

namespace {

constexpr int kActionShowButton = 19;
constexpr int kActionHideButton = 20;
constexpr int kActionUpdateData = 21;
constexpr int kActionFolder = 24;
constexpr int kActionShowDialog = 25;
constexpr int kActionEnabled = 79;
constexpr int kActionDialogClickCallback = 83;
constexpr int kActionEventCallback = 89;
constexpr int kActionShowOfferwall = 92;
constexpr int kActionOfferwallReady = 93;
constexpr int kActionOfferwallOnStartup = 96;
constexpr int kActionParentControl = 97;

} // namespace

void YKUtils::showMoreGameButton(int x, int y, int w, int h, const char* a, const char* b, YKAlignment align, char c) {
    if (x >= 0) x = design2RuntimeX(x, align);
    if (y >= 0) y = design2RuntimeY(y, align);
    const std::string cText = c == '\0' ? std::string() : yk_bridge::safeField(std::string(1, c), ",");
    const std::string text = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(design2RuntimeW(w)) +
                             "," + std::to_string(design2RuntimeH(h)) + "," + cText + "," +
                             yk_bridge::joinFields(",", {a, b});
    callaction_void(kActionShowButton, text.c_str());
}

void YKUtils::hideMoreGameButton() { callaction_void(kActionHideButton, ""); }

void YKUtils::updateMoreGameData(const char* s, bool flag, const char* appId) {
    if (!appId || !*appId || std::strcmp(appId, "debug_appid") == 0) {
        showMessage("ERROR", "please set APPID");
    }
    if (!isBridgeStarted()) {
        engine::log(engine::LOG_DEBUG, "YKUtils", "%s: %s", "updateMoreGameData", "please call ::start");
        return;
    }
    callaction_void(kActionUpdateData, yk_bridge::joinFields(",", {s, yk_bridge::flagText(flag), appId}).c_str());
}

void YKUtils::setMoreGameFolder(const char* folder) { callaction_void(kActionFolder, folder); }

void YKUtils::showMoreGameDialog(const char* a, const char* b) {
    callaction_void(kActionShowDialog, yk_bridge::joinFields(",", {a, b}).c_str());
}

bool YKUtils::isMoreGameEnabled() { return callaction_retstr(kActionEnabled, "") != "0"; }

void YKUtils::setMoreGameDialogClickCallbackEnabled(bool enabled) {
    callaction_void(kActionDialogClickCallback, yk_bridge::flagText(enabled));
}

void YKUtils::setMoreGameEventCallbackEnabled() { callaction_void(kActionEventCallback, ""); }

void YKUtils::showOfferwall() { callaction_void(kActionShowOfferwall, ""); }

bool YKUtils::isOfferwallReady() { return callaction_retstr(kActionOfferwallReady, "") == "1"; }

void YKUtils::checkOfferwallRewardOnStartup() { callaction_void(kActionOfferwallOnStartup, ""); }

void YKUtils::setChartboostParentControlEnabled() { callaction_void(kActionParentControl, ""); }
