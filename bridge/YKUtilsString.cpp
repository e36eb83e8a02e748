/*
 * Splits, searches, replaces, compares and extends byte strings. The forms that return a new
 * string work on a copy through the in-place forms, so both follow the same rules. Replacing all
 * is a loop over the single replacement, driven by its result.
 */
#include "YKUtils.h"

#include <cstring>

#include "YKUtilsDetail.h"
#include "engine/base/Log.h"

// A run of separators counts as one break and a trailing run adds nothing, but a leading one
// yields an empty first piece: ",a,,b," split at "," gives "", "a" and "b". Pieces are appended,
// so what out already holds stays. An empty s gives one empty piece.
void YKUtils::split(const std::string& s, const std::string& separators, std::vector<std::string>& out) {
    size_t pos = 0;
    while (true) {
        const size_t sep = s.find_first_of(separators, pos);
        if (sep == std::string::npos) {
            out.push_back(s.substr(pos));
            return;
        }
        out.push_back(s.substr(pos, sep - pos));
        pos = s.find_first_not_of(separators, sep);
        if (pos == std::string::npos) {
            return;
        }
    }
}

void YKUtils::split(const char* s, const char* separators, std::vector<std::string>& out) {
    split(std::string(s ? s : ""), std::string(separators ? separators : ""), out);
}

// Changes the first match only; the result tells replaceAll whether to search again.
bool YKUtils::replace(std::string& s, const std::string& from, const std::string& to) {
    const size_t pos = s.find(from);
    if (pos == std::string::npos) {
        return false;
    }
    s.replace(pos, from.size(), to);
    return true;
}

std::string YKUtils::replace(const std::string& s, const std::string& from, const std::string& to) {
    std::string copy = s;
    replace(copy, from, to);
    return copy;
}

void YKUtils::replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // Every search restarts at the beginning, so an empty `from` or a `to`
    // holding `from` would never finish: refuse those.
    if (from.empty() || to.find(from) != std::string::npos) {
        engine::log(engine::LOG_ERROR, "YKUtils", "%s: %s", "replaceAll endless replacement refused", from.c_str());
        return;
    }
    // A rescan also finds matches that an earlier pass has formed: removing "ab" from "aabb"
    // leaves "ab", then nothing.
    while (replace(s, from, to)) {
    }
}

std::string YKUtils::replaceAll(const std::string& s, const std::string& from, const std::string& to) {
    std::string copy = s;
    replaceAll(copy, from, to);
    return copy;
}

bool YKUtils::startWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool YKUtils::endWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A null pointer equals no string, not even an empty one.
bool YKUtils::equals(const std::string& s, const char* other) { return other != nullptr && s == other; }

// Two nulls are equal, while null and "" differ.
bool YKUtils::equals(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return std::strcmp(a, b) == 0;
}

std::string& YKUtils::stringAddInt(std::string& s, int n, int w) {
    s += yk_detail::formatNumber(n, w);
    return s;
}

std::string YKUtils::stringAddInt(const char* s, int n, int w) {
    std::string copy = s ? s : "";
    return stringAddInt(copy, n, w);
}
