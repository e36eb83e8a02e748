#include "YKBridgeText.h"
#include "YKUtils.h"

// Named analytics events (action 43).

namespace {

constexpr int kActionEvent = 43;

} // namespace

void YKUtils::umengEventList(const char* name, std::initializer_list<const char*> more) {
    std::string text = yk_bridge::safeField(name, ",");
    for (const char* value : more) {
        if (!value) break;
        text += "," + yk_bridge::safeField(value, ",");
    }
    callaction_void(kActionEvent, text.c_str());
}

void YKUtils::umengEvent0(const char* name) { umengEventList(name, {}); }

void YKUtils::umengEvent1(const char* name, const char* value) { umengEventList(name, {value}); }
