#include <cstdio>

#include "YKBridgeText.h"
#include "YKUtils.h"
#include "YKUtilsDetail.h"

// Device and network queries, the device classes worked out from the device
// type, and the local-notification requests.

namespace {

constexpr int kActionBackPressed = 32;
constexpr int kActionDeviceType = 33;
constexpr int kActionNetwork = 64;
constexpr int kActionStoreName = 78;
constexpr int kActionUptime = 80;
constexpr int kActionWifi = 104;
constexpr int kActionOsFullName = 106;
constexpr int kActionBiDeviceType = 107;
constexpr int kActionLocalizedString = 114;
constexpr int kActionVibrate = 117;
constexpr int kActionClearNotifications = 49;
constexpr int kActionAddNotification = 50;

std::string s_deviceType;
// -2 (or -1 for the iOS test): not worked out yet.
int s_isIPhone5 = -2;
int s_isLowPerformanceDevice = -2;
int s_isIosLowPerformanceDevice = -1;

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool isOneOf(const std::string& s, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (s == name) return true;
    }
    return false;
}

// Works the answer out once and keeps it for the process.
bool cached(int& cache, bool (*workOut)()) {
    if (cache < 0) cache = workOut() ? 1 : 0;
    return cache == 1;
}

} // namespace

bool YKUtils::backPressed() {
    const std::string answer = callaction_retstr(kActionBackPressed, "");
    return !answer.empty() && answer[0] == '1';
}

std::string YKUtils::getDeviceType() {
    if (s_deviceType.empty()) {
        s_deviceType = callaction_retstr(kActionDeviceType, "");
    }
    return s_deviceType;
}

bool YKUtils::isNetworkAvailable() { return callaction_retstr(kActionNetwork, "") == "Y"; }

bool YKUtils::isWifiNetworkAvailable() { return callaction_retstr(kActionWifi, "") == "Y"; }

std::string YKUtils::getPlatformStoreName() {
    static std::string storeName;
    if (storeName.empty()) {
        storeName = callaction_retstr(kActionStoreName, "");
    }
    return storeName;
}

int YKUtils::getSystemUptime() { return yk_detail::readInt(callaction_retstr(kActionUptime, "").c_str()); }

std::string YKUtils::getDeviceOSFullname() { return callaction_retstr(kActionOsFullName, ""); }

std::string YKUtils::getTesselBIStyleDeviceType() { return callaction_retstr(kActionBiDeviceType, ""); }

std::string YKUtils::getLocalizedString(const char* key) { return callaction_retstr(kActionLocalizedString, key); }

void YKUtils::playVibrateEffect() { callaction_void(kActionVibrate, ""); }

bool YKUtils::isIPhone5() {
    return cached(s_isIPhone5, [] { return getDeviceType() == "iPhone5"; });
}

bool YKUtils::isSmallScreen() { return startsWith(getDeviceType(), "iPhone"); }

bool YKUtils::isLowPerformanceDevice() {
    return cached(s_isLowPerformanceDevice, [] {
        const std::string type = getDeviceType();
        return type == "iPhone" || startsWith(type, "Android");
    });
}

bool YKUtils::isIosLowPerformanceDevice() {
    return cached(s_isIosLowPerformanceDevice, [] { return isOneOf(getDeviceType(), {"iPad1", "iPhone"}); });
}

bool YKUtils::isIosLowPerformanceDeviceIPad2() { return isOneOf(getDeviceType(), {"iPhone", "iPad1", "iPad2"}); }

bool YKUtils::isIosLowPerformanceDeviceIPad2Mini1() {
    return isOneOf(getDeviceType(), {"iPhone", "iPad1", "iPad2", "iPadMini1"});
}

void YKUtils::clearAllLocalNotifications() { callaction_void(kActionClearNotifications, ""); }

void YKUtils::addLocalNotification(const char* msg, float seconds, bool flag, const char* extra) {
    char number[64];
    std::snprintf(number, sizeof number, "%f", static_cast<double>(seconds));
    callaction_void(kActionAddNotification,
                    yk_bridge::joinFields("|", {msg, number, yk_bridge::flagText(flag), extra}).c_str());
}
