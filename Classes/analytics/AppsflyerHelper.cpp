/*
 * Parses a small printf-like format into named, typed parameters and hands them to
 * AppsFlyerBridge::trackEvent. The login, registration and level events go through that parser,
 * while the purchase event fills its parameters directly. Nothing is kept between calls.
 */
#include "AppsflyerHelper.h"

#include "engine/jni/PlatformLog.h"

namespace {

const char* const kTag = "AppsflyerHelper";

} // namespace

void AppsflyerHelper::trackEvent(const std::string& name) { trackEventWith(name, "", {}); }

// For "source:%d alias:%s" with 2 and "bob" the loop collects "source", stores 2 under it, clears
// the key, then stores "bob" under "alias". Characters left after the last conversion are not
// stored.
void AppsflyerHelper::trackEventWith(const std::string& name, const char* format, const std::vector<Argument>& args) {
    AppsFlyerEventParams params;
    params.set("type", engine::Value(name));
    insertDefaultParameters(params);
    std::string key;
    size_t next = 0;
    for (const char* p = format ? format : ""; *p; ++p) {
        if (*p == ' ' || *p == ':') continue;
        if (*p != '%') {
            key += *p;
            continue;
        }
        const char conversion = *++p;
        if (conversion != 'd' && conversion != 's') {
            engine::jni::logPrint(engine::LOG_ERROR, kTag, "assert: unsupported conversion in \"%s\"", format);
            // p stands on the terminator here, and the loop's own ++p would step past the end of
            // the format.
            if (conversion == '\0') break;
            continue;
        }
        const bool wantText = conversion == 's';
        if (next >= args.size() || args[next].isText != wantText) {
            engine::jni::logPrint(engine::LOG_ERROR, kTag, "assert: no %s argument for \"%s\" in \"%s\"",
                                  wantText ? "text" : "integer", key.c_str(), format);
            // The argument counts as used even when its kind is wrong, so later conversions still
            // meet their own arguments.
            ++next;
            key.clear();
            continue;
        }
        const Argument& a = args[next++];
        params.set(key, wantText ? engine::Value(a.text) : engine::Value(a.number));
        key.clear();
    }
    AppsFlyerBridge::trackEvent(name, params);
}

void AppsflyerHelper::trackLoginEvent(int source) { trackEvent("AFEventLogin", "source:%d", source); }

void AppsflyerHelper::trackRegisterEvent(int source, const std::string& alias) {
    trackEvent("AFEventCompleteRegistration", "source:%d alias:%s", source, alias);
}

void AppsflyerHelper::trackLevelUpEvent(int level) { trackEvent("AFEventLevelAchieved", "AFEventParamLevel%d", level); }

void AppsflyerHelper::trackIapEvent(const std::string& contentId, double revenue, const std::string& currency) {
    // The parser can't be used here: revenue is a double, and an Argument holds only an int or a
    // text.
    AppsFlyerEventParams params;
    params.set("type", engine::Value("AFEventPurchase"));
    params.set("AFEventParamContentId", engine::Value(contentId));
    params.set("AFEventParamContentType", engine::Value("Star"));
    params.set("AFEventParamRevenue", engine::Value(revenue));
    params.set("AFEventParamCurrency", engine::Value(currency));
    AppsFlyerBridge::trackEvent("AFEventPurchase", params);
}
