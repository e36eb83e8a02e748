#include "YKUtilsDetail.h"

#include <climits>
#include <cstdlib>

namespace yk_detail {

std::string formatNumber(long long n, int w) {
    const bool negative = n < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    std::string digits = std::to_string(magnitude);
    const size_t width = w > 0 ? static_cast<size_t>(w) : 0;
    const size_t used = digits.size() + (negative ? 1 : 0);
    if (used < width) {
        digits.insert(0, width - used, '0');
    }
    return negative ? "-" + digits : digits;
}

int readInt(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

} // namespace yk_detail
