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

bool YKUtils::isBridgeStarted() {
    return s_started;
}

void YKUtils::resetBridgeState() {
    s_started = false;
}

void YKUtils::setQueryHandler(QueryHandler handler) {
    s_queryHandler = std::move(handler);
}

std::string YKUtils::callaction_retstr(int action, const char* arg) {
    const std::string text = arg ? arg : "";
    if (s_queryHandler) {
        return s_queryHandler(action, text);
    }
    engine::jni::MethodInfo info;
    if (!engine::jni::getStaticMethodInfo(info, kJavaClass, "cpp_action_retstring",
                                          "(ILjava/lang/String;)Ljava/lang/String;")) {
        return "";
    }
    JNIEnv* env = info.env;
    engine::jni::LocalRef<jclass> cls(env, info.classID);
    engine::jni::LocalRef<jstring> jarg(env, engine::jni::stringToJstring(env, text));
    engine::jni::LocalRef<jstring> result(
        env, static_cast<jstring>(env->CallStaticObjectMethod(cls.get(), info.methodID, action, jarg.get())));
    if (engine::jni::checkException(env, "cpp_action_retstring")) {
        return "";
    }
    return engine::jni::jstringToString(env, result.get());
}

extern "C" JNIEXPORT void JNICALL Java_yk_utils_YKUtils_cppcallback(JNIEnv* env, jclass, jint value, jstring text,
                                                                    jint action) {
    yk_bridge::onJavaReply(value, engine::jni::jstringToString(env, text), action);
}
