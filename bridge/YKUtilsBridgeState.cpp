#include "YKBridgeCallback.h"
#include "YKBridgeInternal.h"
#include "YKUtils.h"
#include "YKUtilsTimer.h"
#include "engine/jni/Jni.h"

// The process-wide state of the bridge: the started flag, the synchronous
// query to the Java side and the native callback through which the Java side
// answers. The callback lives here, beside start, so that every program that
// starts the bridge links it.

namespace {

const char* const kJavaClass = "yk/utils/YKUtils";

bool s_started = false;
YKUtils::QueryHandler s_queryHandler;

} // namespace

bool YKUtils::startBridge() {
    if (s_started) {
        return false;
    }
    s_started = true;
    YKUtilsTimer::getInstance();
    return true;
}

bool YKUtils::isBridgeStarted() { return s_started; }

void YKUtils::resetBridgeState() { s_started = false; }

void YKUtils::setQueryHandler(QueryHandler handler) { s_queryHandler = std::move(handler); }

std::string YKUtils::callaction_retstr(int action, const char* arg) {
    const std::string text = arg ? arg : "";
    if (s_queryHandler) {
        return s_queryHandler(action, text);
    }
    return engine::jni::callStaticStringMethod(kJavaClass, "cpp_action_retstring",
                                               "(ILjava/lang/String;)Ljava/lang/String;", action, text);
}

extern "C" JNIEXPORT void JNICALL Java_yk_utils_YKUtils_cppcallback(JNIEnv* env, jclass, jint value, jstring text,
                                                                    jint action) {
    yk_bridge::onJavaReply(value, engine::jni::jstringToString(env, text), action);
}
