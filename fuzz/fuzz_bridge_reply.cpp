// Replies from the Java side: a value, an action and any text, followed by
// frames that run what the replies posted, heard by listeners that read the
// data the way the game's listeners do.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/YKBridgeEvent.h"
#include "bridge/YKBridgeInternal.h"
#include "bridge/YKUtils.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace {

// The reply actions the bridge knows, and one it does not (16, which ends
// the application, is left out).
const int kActions[] = {56, 53, 54, 55, 68, 69, 70, 76, 91, 94, 95, 119, 120, 121, 122, 200};

void listen(const std::string& name) {
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(name, [](engine::EventCustom* e) {
        volatile size_t sink = yk_bridge_event::text(e).size() + static_cast<size_t>(yk_bridge_event::integer(e));
        (void)sink;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    YKUtils::callaction_void_callback(3, 0, "", [](int, const std::string& text) {
        volatile size_t sink = text.size();
        (void)sink;
    });
    const int action = kActions[data[0] % (sizeof kActions / sizeof kActions[0])];
    const int value = static_cast<int8_t>(data[1]);
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const size_t comma = text.find(',');
    if (comma != std::string::npos && comma > 0) listen(text.substr(0, comma));
    for (const char* name : {"ktGetFreeRewardNotif", "ktMoreGameEvent", "ktInterstitialStartedNotif"}) listen(name);
    yk_bridge::onJavaReply(value, text, action);
    yk_bridge::onJavaReply(value + 1, text, 200);
    for (int i = 0; i < 4; ++i) {
        director->startAnimation();
        director->step(0.1f);
    }
    YKUtils::clearActionCallback();
    director->reset();
    return 0;
}
