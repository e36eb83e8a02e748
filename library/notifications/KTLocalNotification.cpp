/*
 * Schedules a series of reminders at fixed local times of day over the coming days.
 * setLocalNotification reads the local wall clock once, then for each index computes a delay in
 * seconds and picks a random text variant from the message table. The delay and text helpers both
 * branch on the index: 2 is special, the others alternate between odd and even.
 */
#include "KTLocalNotification.h"

#include <ctime>

#include "Classes/config/MessageTemplate.h"
#include "bridge/YKUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int kActionRegisterNotifications = 123;
constexpr long kDay = 86400;
constexpr long kSixAm = 21600;
constexpr long kTenPm = 79200;
constexpr long kNoon = 43200;
constexpr long kSixPm = 64800;
constexpr int kFirstReminder = 2;
constexpr int kLastReminder = 8;
constexpr const char* kVariantSeparator = "|||";
constexpr const char* kSoundFile = "sound/notifi.mp3";
constexpr const char* kSoundName = "sound:notifi.mp3";

const char* messageKey(int index) {
    if (index == 2) return "notifi:nextday";
    return index % 2 != 0 ? "notifi:thirdday" : "notifi:fourthday";
}

} // namespace

void KTLocalNotification::registerNotification() { YKUtils::callaction_void(kActionRegisterNotifications, ""); }

void KTLocalNotification::clearLocalNotification() { YKUtils::clearAllLocalNotifications(); }

void KTLocalNotification::setLocalNotification() {
    // Read once, so all delays count from the same moment.
    const long t = localWallClockSeconds();
    const char* sound = engine::FileUtils::getInstance()->isFileExist(kSoundFile) ? kSoundName : "";
    for (int index = kFirstReminder; index <= kLastReminder; ++index) {
        const int delay = getNotificationDelay(t, index);
        const std::string text = getNotificationMessage(index);
        YKUtils::addLocalNotification(text.c_str(), static_cast<float>(delay), false, sound);
    }
}

long KTLocalNotification::localWallClockSeconds() {
    const int64_t ms = engine::clock::wallMs();
    // Rounds down for negative times as well: -1 ms gives -1 s and -1500 ms gives -2 s, where
    // plain division would give 0 and -1.
    const std::time_t now = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        engine::log(engine::LOG_WARN, "YKUtils", "%s: %s", __func__, "no local time, using UTC");
        return static_cast<long>(now);
    }
    // The local calendar time read back as UTC: the same as the C library's
    // make-time conversion under TZ="" but without touching the process's
    // environment, which other threads may read.
    return static_cast<long>(timegm(&local));
}

int KTLocalNotification::getNotificationDelay(long t, int index) {
    // Time of day, also for times before 1970.
    const long s = ((t % kDay) + kDay) % kDay;
    // At 23:00 the delay is 82800 s, to 22:00 the next day; at 10:00 it is 86400 s, the same time
    // tomorrow; at 05:00 it is 61200 s, to 22:00 today.
    if (index == 2) {
        if (s >= kTenPm) return static_cast<int>(kTenPm + kDay - s);
        if (s > kSixAm) return static_cast<int>(kDay);
        return static_cast<int>(kTenPm - s);
    }
    const long base = index % 2 != 0 ? kNoon : kSixPm;
    // Up to and including 06:00 the night counts as the previous day. Index 3 at 10:00 gives 2 *
    // 86400 - 36000 + 43200 = 180000 s, noon in two days; at 05:00 it gives 111600 s, noon
    // tomorrow. Index is at least 3 here, so the delay stays positive.
    const long days = s > kSixAm ? index - 1 : index - 2;
    return static_cast<int>(days * kDay - s + base);
}

std::string KTLocalNotification::getNotificationMessage(int index) {
    const MessageTemplate* row = MessageTemplate::Tem(messageKey(index));
    const std::string text = row == nullptr ? std::string() : row->text;
    const std::vector<std::string> variants = splitVariants(text);
    // splitVariants returns at least one entry, even for a missing row, so the random range is
    // never empty.
    return variants[static_cast<size_t>(YKUtils::randomInt(static_cast<int>(variants.size())))];
}

std::vector<std::string> KTLocalNotification::splitVariants(const std::string& text) {
    const std::string separator = kVariantSeparator;
    std::vector<std::string> variants;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        variants.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // An empty piece after the last separator is dropped, while leading and inner ones are kept:
    // "a|||" gives one variant, "|||a" two. Empty text gives one empty variant.
    if (start < text.size() || variants.empty()) {
        variants.push_back(text.substr(start));
    }
    return variants;
}
