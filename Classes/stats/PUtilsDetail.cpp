#include "PUtilsDetail.h"

#include <cstdlib>
#include <limits>

#include "Classes/analytics/QuillwickHelper.h"
#include "engine/platform/KeyValueStore.h"

namespace putils_detail {

namespace {

int clampToInt(long long n) {
    if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(n);
}

} // namespace

engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }

void flush() { store()->flush(); }

int64_t epochSeconds() { return QuillwickHelper::getEpochTimeInSecond(); }

int saturatingAdd(int a, int64_t b) {
    // |b| is clamped first so the sum cannot overflow 64 bits.
    const int64_t limit = int64_t{1} << 40;
    const int64_t clampedB = b > limit ? limit : (b < -limit ? -limit : b);
    return clampToInt(static_cast<long long>(a) + clampedB);
}

int decimalValue(const std::string& text) {
    // strtoll saturates at its own range, which is then clamped to int.
    return clampToInt(std::strtoll(text.c_str(), nullptr, 10));
}

std::string numberedKey(const char* prefix, int n) { return prefix + std::to_string(n); }

} // namespace putils_detail
