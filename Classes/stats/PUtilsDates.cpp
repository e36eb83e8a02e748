#include "PUtils.h"

#include <optional>

#include "PUtilsDetail.h"
#include "bridge/YKUtils.h"
#include "engine/platform/KeyValueStore.h"

using putils_detail::flush;
using putils_detail::store;

namespace {

constexpr const char* kIntoGameLocalTime = "intoGameLocalTime";
constexpr const char* kInstallDay = "installdayFun";

// Days since 1970-01-01 of a valid "%Y%m%d" date; nothing for any other text.
std::optional<int64_t> dayNumber(const std::string& ymd) {
    if (ymd.size() != 8) return std::nullopt;
    for (char c : ymd) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    const int y = std::stoi(ymd.substr(0, 4));
    const unsigned m = static_cast<unsigned>(std::stoi(ymd.substr(4, 2)));
    const unsigned d = static_cast<unsigned>(std::stoi(ymd.substr(6, 2)));
    static constexpr unsigned kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (m < 1 || m > 12 || d < 1 || d > kDaysInMonth[m - 1] || (m == 2 && d == 29 && !leap)) return std::nullopt;
    // Days from civil (proleptic Gregorian), with March as the first month.
    const int64_t year = m <= 2 ? y - 1 : y;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct RetentionEvent {
    int64_t days;
    int flag;
    const char* name;
};
constexpr RetentionEvent kRetentionEvents[] = {
    {1, 2, "Day 1 Retained"},
    {3, 4, "Day 3 Retained"},
    {7, 8, "Day 7 Retained"},
};

} // namespace

void PUtils::saveLocalTime() {
    store()->setStringForKey(kIntoGameLocalTime, YKUtils::getSystemYMD());
    flush();
}

std::string PUtils::getSavedLocalTime() {
    return store()->getStringForKey(kIntoGameLocalTime, YKUtils::getSystemYMD());
}

void PUtils::saveInstallDay() {
    store()->setStringForKey(kInstallDay, YKUtils::getSystemYMD());
    flush();
}

void PUtils::StatisticsFaceBookDayInfor() {
    const std::string today = YKUtils::getSystemYMD();
    const std::optional<int64_t> installDay = dayNumber(store()->getStringForKey(kInstallDay, today));
    const std::optional<int64_t> todayNumber = dayNumber(today);
    // A damaged install date (or no clock) says nothing about retention.
    if (!installDay || !todayNumber) return;
    const int64_t days = *todayNumber - *installDay;
    for (const RetentionEvent& event : kRetentionEvents) {
        if (days == event.days && !isFaceBookHavedStatistics(event.flag)) {
            saveFaceBookHavedStatistics(event.name, event.flag);
        }
    }
}
