/*
 * Reads numbers and list items out of text, and computes a capped star count. The template getters
 * split the text, pick one item by index and give 0 or an empty string when the index is out of
 * range. HextoDec builds its sum from the digit values of getIndexOfSigns.
 */
#include "PUtils.h"

#include <algorithm>
#include <vector>

#include "Classes/config/FontsTemplate.h"
#include "PUtilsDetail.h"
#include "bridge/YKUtils.h"

namespace {

// The item at index of text split at the separator characters; null out of range.
const std::string* itemAt(const std::vector<std::string>& items, int index) {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    // The pointer leads into the caller's vector, which must outlive it; both getters keep the
    // vector in a local for that reason.
    return &items[static_cast<size_t>(index)];
}

std::vector<std::string> splitText(const std::string& text, const std::string& separator) {
    std::vector<std::string> items;
    YKUtils::split(text, separator, items);
    return items;
}

} // namespace

int PUtils::getFontsTemplateInitValue(const std::string& fid) {
    if (!FontsTemplate::hasRow(fid)) return 0;
    return putils_detail::decimalValue(FontsTemplate::Tem(fid)->value);
}

// Works from the last character back: "1F" gives 15 * 1 + 1 * 16 = 31, and empty text gives 0. The
// weight reaches 0 after eight steps, so only the last eight characters count.
int PUtils::HextoDec(const std::string& text) {
    // Unsigned arithmetic wraps modulo 2^32 where a long text would
    // overflow; the parity the A/B team is drawn from stays exact.
    uint32_t sum = 0;
    uint32_t weight = 1;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        sum += static_cast<uint32_t>(getIndexOfSigns(*it)) * weight;
        weight *= 16;
    }
    return static_cast<int>(static_cast<int32_t>(sum));
}

int PUtils::getIndexOfSigns(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int PUtils::getTemplateIntValue(const std::string& text, int index, const std::string& separator) {
    const std::vector<std::string> items = splitText(text, separator);
    const std::string* item = itemAt(items, index);
    return item ? putils_detail::decimalValue(*item) : 0;
}

std::string PUtils::getTemplateStringValue(const std::string& text, int index, const std::string& separator) {
    const std::vector<std::string> items = splitText(text, separator);
    const std::string* item = itemAt(items, index);
    return item ? *item : std::string();
}

// The smaller of a * b and c: 3, 4 and 10 give 10, while 3, 4 and 20 give 12. The product is taken
// in 64 bits, as 100000 * 100000 would overflow an int.
int PUtils::getNeedStarNumFromTime(int a, int b, int c) {
    return static_cast<int>(std::min<int64_t>(c, static_cast<int64_t>(a) * b));
}
