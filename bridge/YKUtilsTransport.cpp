#include <memory>

#include "YKBridgeInternal.h"
#include "YKUtils.h"
#include "YKUtilsTimer.h"
#include "engine/jni/Jni.h"

// The one-way and the callback requests to the Java side, and the held
// callback that waits for the answer of the latter.

namespace {

const char* const kJavaClass = "yk/utils/YKUtils";

// Shared, so that a callback that sends a new request while it runs (and so
// replaces itself) stays alive until it returns.
std::shared_ptr<const YKActionCallback> s_heldCallback;
int s_lastCallbackType = 0;

} // namespace

void YKUtils::callaction_void(int action, const char* arg) {
    engine::jni::callStaticVoidMethod(kJavaClass, "cpp_actionvoid", "(ILjava/lang/String;)V", action, arg);
}

void YKUtils::callaction_void_callback(int action, int value, const char* arg, YKActionCallback cb) {
    s_lastCallbackType = action;
    s_heldCallback = cb ? std::make_shared<const YKActionCallback>(std::move(cb)) : nullptr;
    engine::jni::callStaticVoidMethod(kJavaClass, "cpp_actionvoid_callback", "(IILjava/lang/String;)V", action, value,
                                      arg);
}

void YKUtils::clearActionCallback() { s_heldCallback.reset(); }

int YKUtils::getLastActionCallbackType() { return s_lastCallbackType; }

void YKUtils::delayExecute(float seconds, std::function<void(float)> fn) {
    YKUtilsTimer::delayExecute(seconds, std::move(fn));
}

namespace yk_bridge {

bool hasHeldCallback() { return s_heldCallback != nullptr; }

void deliverToHeldCallback(int value, const std::string& text) {
    const std::shared_ptr<const YKActionCallback> callback = s_heldCallback;
    if (callback) {
        (*callback)(value, text);
    }
}

} // namespace yk_bridge
