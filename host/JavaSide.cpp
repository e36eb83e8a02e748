/*
 * Starts the embedded JVM and connects it to the native bridge. start() works in a strict order:
 * create the VM, cache the classes, bind the callback, then pass the settings, because each step
 * needs the one before. The running flag is raised at the very end, and pump() checks it, so a
 * frame loop can call pump() whatever start() answered.
 */
#include "JavaSide.h"

#include <jni.h>

#include "HostOptions.h"
#include "bridge/YKBridgeCallback.h"
#include "engine/base/Log.h"
#include "engine/jni/Jni.h"

namespace java_side {

namespace {

const char* const kTag = "host";
const char* const kBridgeClass = "yk/utils/YKUtils";
const char* const kHostClass = "yk/utils/HostBridge";
bool g_running = false;

} // namespace

bool start(const HostOptions& options, bool windowed) {
    namespace jni = engine::jni;
    const std::string jar = options.jarPath.empty() ? YK_HOST_JAR : options.jarPath;
    // -Xrs makes the JVM use fewer operating system signals, which leaves ones such as Ctrl-C to
    // the host.
    if (!jni::createJavaVM(jar, {"-Xrs"})) {
        engine::log(engine::LOG_ERROR, kTag, "no Java side: the JVM did not start (jar %s)", jar.c_str());
        return false;
    }
    if (!jni::cacheClasses({kBridgeClass, kHostClass, "com/orvane/AppActivity"})) {
        engine::log(engine::LOG_ERROR, kTag, "no Java side: its classes are missing from %s", jar.c_str());
        return false;
    }
    // Replies from the Java side go to the bridge's one native callback.
    JNINativeMethod natives[] = {{const_cast<char*>("cppcallback"), const_cast<char*>("(ILjava/lang/String;I)V"),
                                  reinterpret_cast<void*>(&Java_yk_utils_YKUtils_cppcallback)}};
    // The signature registered here reads as int, String, int, returning void, and must match both
    // the Java declaration and the C++ function.
    if (!jni::registerNatives(kBridgeClass, natives, 1)) return false;
    // In a window the back key on the home screen quits, as on a device.
    if (windowed) {
        jni::callStaticVoidMethod(kHostClass, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)V", "back.exits",
                                  "1");
    }
    // Takes a String and returns a boolean; both calls below share it.
    const char* const stringSetter = "(Ljava/lang/String;)Z";
    // Unlike the steps above, a failure here or with the log file gives a warning and the start
    // goes on.
    if (!options.javaProperties.empty() &&
        !jni::callStaticBooleanMethod(kHostClass, "loadProperties", stringSetter, options.javaProperties)) {
        engine::log(engine::LOG_WARN, kTag, "cannot read Java settings %s", options.javaProperties.c_str());
    }
    if (!options.javaLog.empty() &&
        !jni::callStaticBooleanMethod(kHostClass, "setLogFile", stringSetter, options.javaLog)) {
        engine::log(engine::LOG_WARN, kTag, "cannot write the Java log %s", options.javaLog.c_str());
    }
    g_running = true;
    return true;
}

bool isRunning() { return g_running; }

void pump(int64_t nowMs) {
    if (g_running) engine::jni::callStaticIntMethod(kHostClass, "hostPump", "(J)I", static_cast<long>(nowMs));
}

} // namespace java_side
