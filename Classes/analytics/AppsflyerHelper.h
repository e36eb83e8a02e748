#pragma once

#include <string>
#include <vector>

#include "AppsFlyerBridge.h"

// Builds the game's attribution events from a name and a short description
// of their parameters, and sends them (AppsFlyerBridge::trackEvent).
class AppsflyerHelper {
public:
    AppsflyerHelper() = delete;

    // One argument of a format: an integer or a text.
    struct Argument {
        bool isText;
        int number;
        std::string text;
    };

    // Reads the format from left to right collecting key characters: a space
    // or ':' is skipped; "%d" stores the next argument as an integer and "%s"
    // as a text under the collected key and starts a new key; any other
    // conversion (or an argument of the wrong kind, or none left) is skipped
    // and logged. Every event carries "type" = name first.
    template <class... Args>
    static void trackEvent(const std::string& name, const char* format, const Args&... args) {
        trackEventWith(name, format, {argument(args)...});
    }
    static void trackEvent(const std::string& name);
    static void trackEventWith(const std::string& name, const char* format, const std::vector<Argument>& args);

    static void trackLoginEvent(int source);
    static void trackRegisterEvent(int source, const std::string& alias);
    static void trackLevelUpEvent(int level);
    static void trackIapEvent(const std::string& contentId, double revenue, const std::string& currency);

    // Parameters common to all events: none.
    static void insertDefaultParameters(AppsFlyerEventParams& params) {}

private:
    static Argument argument(int n) { return {false, n, {}}; }
    static Argument argument(const std::string& s) { return {true, 0, s}; }
    static Argument argument(const char* s) { return {true, 0, s ? s : ""}; }
};
