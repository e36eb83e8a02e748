/*
 * Flattens an event's parameters into one string, since the Java method takes just two texts, and
 * calls that method through JNI.
 */
#include "FBEventHelper.h"

#include "bridge/YKBridgeText.h"
#include "engine/jni/Jni.h"

void FBEventHelper::logCustomEvent(const std::string& name, const std::map<std::string, std::string>& params) {
    std::string joined;
    for (const auto& [key, value] : params) {
        // A pair brings its own "||", so joined is non-empty from the second pair on, even after
        // an empty key. {a: 1, b: 2} gives "a||1||b||2".
        if (!joined.empty()) joined += "||";
        joined += yk_bridge::safeField(key, "|") + "||" + yk_bridge::safeField(value, "|");
    }
    java_log_custom_event(name, joined);
}

void FBEventHelper::logCustomEvent(const std::string& name, const std::string& key, int value) {
    logCustomEvent(name, {{key, std::to_string(value)}});
}

void FBEventHelper::java_log_custom_event(const std::string& name, const std::string& params) {
    engine::jni::callStaticVoidMethod("com/orvane/AppActivity", "logFacebookEvent",
                                      "(Ljava/lang/String;Ljava/lang/String;)V", name, params);
}
