/*
 * Turns an event name and its parameters into one line of text and passes it to the Java side as a
 * one-way bridge request. A caller fills an AppsFlyerEventParams, then trackEvent formats it and
 * sends the result. The parameters sit in a vector rather than a map because their insertion order
 * is the order of the text.
 */
#include "AppsFlyerBridge.h"

#include <cstdio>

#include "bridge/YKBridgeText.h"
#include "bridge/YKUtils.h"
#include "engine/jni/PlatformLog.h"

namespace {

constexpr int kActionTrackEvent = 44001;
constexpr int kActionUniqueId = 44002;

std::string field(const std::string& text) { return yk_bridge::safeField(text, ";"); }

} // namespace

void AppsFlyerEventParams::set(const std::string& key, engine::Value value) {
    for (Entry& entry : _entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(key, std::move(value));
}

// The pointer leads into the vector, so it holds only until a later set adds a key and may move
// the entries.
const engine::Value* AppsFlyerEventParams::find(const std::string& key) const {
    for (const Entry& entry : _entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

void AppsFlyerBridge::trackEvent(const std::string& name, const AppsFlyerEventParams& params) {
    YKUtils::callaction_void(kActionTrackEvent, printAppsFlyerEventInfo(name, params).c_str());
}

std::string AppsFlyerBridge::printAppsFlyerEventInfo(const std::string& name, const AppsFlyerEventParams& params) {
    std::string text = "event:" + field(name);
    for (const AppsFlyerEventParams::Entry& entry : params.entries()) {
        text += ";" + field(entry.first) + ":";
        const engine::Value& value = entry.second;
        switch (value.getType()) {
        case engine::Value::Type::INTEGER: text += "i_" + std::to_string(value.asInt()); break;
        case engine::Value::Type::DOUBLE: {
            char number[64];
            // snprintf returns the length the full text needs, even when it had to cut it. 0.99
            // becomes "0.990" with n = 5; a value near 1e70 needs more than 70 characters, so n is
            // not below 64 and the cut text is dropped.
            const int n = std::snprintf(number, sizeof number, "%.3lf", value.asDouble());
            // Doubles too large for the buffer are not sent.
            if (n > 0 && static_cast<size_t>(n) < sizeof number) {
                text += std::string("d_") + number;
            } else {
                // The key was added before the switch, so it stays in the text with nothing after
                // its colon.
                engine::jni::logPrint(engine::LOG_ERROR, "AppsFlyerBridge", "assert: %s: double out of range",
                                      entry.first.c_str());
            }
            break;
        }
        case engine::Value::Type::STRING: text += "s_" + field(value.asString()); break;
        default:
            engine::jni::logPrint(engine::LOG_ERROR, "AppsFlyerBridge", "assert: %s: unsupported value kind",
                                  entry.first.c_str());
            break;
        }
    }
    return text;
}

std::string AppsFlyerBridge::getAppsFlyerUniqueID() { return YKUtils::callaction_retstr(kActionUniqueId, ""); }
