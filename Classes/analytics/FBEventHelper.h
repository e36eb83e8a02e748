#pragma once

#include <map>
#include <string>

// Custom events for the social network's SDK, sent to the application's
// activity ("com/orvane/AppActivity", static "logFacebookEvent").
class FBEventHelper {
public:
    FBEventHelper() = delete;

    // Joins the map in key order as key "||" value "||" ..., without the
    // final "||"; a '|' inside a key or value becomes a space.
    static void logCustomEvent(const std::string& name, const std::map<std::string, std::string>& params);
    static void logCustomEvent(const std::string& name, const std::string& key, int value);
    // Nothing when the Java method is missing.
    static void java_log_custom_event(const std::string& name, const std::string& params);
};
