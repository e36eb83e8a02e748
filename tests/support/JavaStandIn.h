#pragma once

#include <string>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/jni/Jni.h"

// The stand-in Java side under the real JVM (one per test binary): its
// bridge class, its test-control class, and what the tests ask of it.
namespace java_side {

inline const char* const kBridge = "yk/utils/YKUtils";
inline const char* const kHost = "yk/utils/HostBridge";

// Marks this thread as the main thread, starts the JVM with -Xcheck:jni,
// caches the bridge and test-control classes plus `extraClasses`, and binds
// `callback` as the bridge's native cppcallback. False when a step fails.
inline bool startJvm(void* callback, const std::vector<std::string>& extraClasses = {}) {
    engine::markMainThread();
    if (!engine::jni::createJavaVM(YK_HOST_JAR, {"-Xcheck:jni"})) return false;
    std::vector<std::string> classes = {kBridge, kHost};
    classes.insert(classes.end(), extraClasses.begin(), extraClasses.end());
    if (!engine::jni::cacheClasses(classes)) return false;
    JNINativeMethod natives[] = {
        {const_cast<char*>("cppcallback"), const_cast<char*>("(ILjava/lang/String;I)V"), callback},
    };
    return engine::jni::registerNatives(kBridge, natives, 1);
}

// Forgets the record, the queued replies and any changed setting.
inline void reset() { engine::jni::callStaticVoidMethod(kHost, "reset", "()V"); }

inline int recordedCount() { return engine::jni::callStaticIntMethod(kHost, "recordedCount", "()I"); }
// A request recorded since reset: "transport action value text".
inline std::string recordedAt(int i) {
    return engine::jni::callStaticStringMethod(kHost, "recordedAt", "(I)Ljava/lang/String;", i);
}
inline std::vector<std::string> recorded() {
    std::vector<std::string> lines;
    const int n = recordedCount();
    for (int i = 0; i < n; ++i) lines.push_back(recordedAt(i));
    return lines;
}

inline void setProperty(const std::string& key, const std::string& value) {
    engine::jni::callStaticVoidMethod(kHost, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}

// Sends the replies due at nowMs; returns how many went out.
inline int pump(long nowMs) { return engine::jni::callStaticIntMethod(kHost, "hostPump", "(J)I", nowMs); }

} // namespace java_side
