#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "engine/jni/LocalRef.h"

// The engine's door to a Java VM: the VM itself (embedded with createJavaVM
// or handed over with setJavaVM), the JNIEnv of each thread, cached classes,
// static method lookups and calls, strings and natives.
//
// Without a VM every lookup fails quietly: getEnv() is null, calls do
// nothing and string queries answer "". No Java exception is ever left
// pending: each one is logged and cleared.
namespace engine::jni {

// What getStaticMethodInfo finds. classID is a new local reference that
// the caller deletes (env->DeleteLocalRef) when done.
struct MethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// Starts the process's one Java VM with this class path and extra options
// (e.g. "-Xcheck:jni"); the calling thread is attached to it. False when it
// cannot start or a VM already exists. A VM lives until the process ends.
bool createJavaVM(const std::string& classPath, const std::vector<std::string>& options = {});
// Uses a VM made elsewhere (as when the library is loaded by Java).
void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();

// The calling thread's environment, attaching the thread when needed (it is
// detached again when the thread ends); null without a VM.
JNIEnv* getEnv();

// Keeps classes (as "yk/utils/YKUtils") as global references, so that any
// thread finds them whatever its class loader. False when one is missing.
bool cacheClasses(const std::vector<std::string>& classNames);
// A new local reference to the class, from the cache or else FindClass;
// null when not found.
jclass findClass(JNIEnv* env, const char* className);

bool getStaticMethodInfo(MethodInfo& info, const char* className, const char* methodName, const char* signature);

// Binds native functions to a class's native methods.
bool registerNatives(const char* className, const JNINativeMethod* methods, int count);

// Logs and clears a pending exception; true when there was one.
bool checkException(JNIEnv* env, const char* context);

// UTF-8 <-> Java strings through UTF-16, so characters outside the BMP
// survive. A null jstring reads as "".
std::string jstringToString(JNIEnv* env, jstring text);
// A new local reference; null without env or when Java cannot allocate.
jstring stringToJstring(JNIEnv* env, const std::string& text);

namespace detail {

// Turns C++ arguments into jvalues; strings become local refs deleted with it.
class Arguments {
public:
    explicit Arguments(JNIEnv* env) : _env(env) {}
    ~Arguments();
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    jvalue operator()(bool v) {
        return make([&](jvalue& j) { j.z = v ? JNI_TRUE : JNI_FALSE; });
    }
    jvalue operator()(int v) {
        return make([&](jvalue& j) { j.i = v; });
    }
    jvalue operator()(long v) {
        return make([&](jvalue& j) { j.j = v; });
    }
    jvalue operator()(long long v) {
        return make([&](jvalue& j) { j.j = static_cast<jlong>(v); });
    }
    jvalue operator()(float v) {
        return make([&](jvalue& j) { j.f = v; });
    }
    jvalue operator()(double v) {
        return make([&](jvalue& j) { j.d = v; });
    }
    jvalue operator()(jobject v) {
        return make([&](jvalue& j) { j.l = v; });
    }
    jvalue operator()(const std::string& v);
    jvalue operator()(const char* v) { return (*this)(std::string(v ? v : "")); }

private:
    template <class F>
    static jvalue make(F set) {
        jvalue j{};
        set(j);
        return j;
    }

    JNIEnv* _env;
    std::vector<jobject> _locals;
};

} // namespace detail

// Static calls by class, method and JNI signature. Strings passed in are
// converted and freed; a missing method or a thrown exception is logged and
// the call answers its empty result (nothing, null, "", 0, false).
template <class... Args>
void callStaticVoidMethod(const char* className, const char* methodName, const char* signature, const Args&... args) {
    MethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, signature)) return;
    LocalRef<jclass> cls(info.env, info.classID);
    detail::Arguments convert(info.env);
    jvalue values[sizeof...(Args) + 1] = {convert(args)...};
    info.env->CallStaticVoidMethodA(info.classID, info.methodID, values);
    checkException(info.env, methodName);
}

template <class... Args>
LocalRef<jobject> callStaticObjectMethod(const char* className, const char* methodName, const char* signature,
                                         const Args&... args) {
    MethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, signature)) return {};
    LocalRef<jclass> cls(info.env, info.classID);
    detail::Arguments convert(info.env);
    jvalue values[sizeof...(Args) + 1] = {convert(args)...};
    LocalRef<jobject> result(info.env, info.env->CallStaticObjectMethodA(info.classID, info.methodID, values));
    if (checkException(info.env, methodName)) return {};
    return result;
}

template <class... Args>
std::string callStaticStringMethod(const char* className, const char* methodName, const char* signature,
                                   const Args&... args) {
    LocalRef<jobject> result = callStaticObjectMethod(className, methodName, signature, args...);
    return result ? jstringToString(getEnv(), static_cast<jstring>(result.get())) : std::string();
}

template <class... Args>
int callStaticIntMethod(const char* className, const char* methodName, const char* signature, const Args&... args) {
    MethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, signature)) return 0;
    LocalRef<jclass> cls(info.env, info.classID);
    detail::Arguments convert(info.env);
    jvalue values[sizeof...(Args) + 1] = {convert(args)...};
    jint result = info.env->CallStaticIntMethodA(info.classID, info.methodID, values);
    return checkException(info.env, methodName) ? 0 : result;
}

template <class... Args>
bool callStaticBooleanMethod(const char* className, const char* methodName, const char* signature,
                             const Args&... args) {
    MethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, signature)) return false;
    LocalRef<jclass> cls(info.env, info.classID);
    detail::Arguments convert(info.env);
    jvalue values[sizeof...(Args) + 1] = {convert(args)...};
    jboolean result = info.env->CallStaticBooleanMethodA(info.classID, info.methodID, values);
    return !checkException(info.env, methodName) && result == JNI_TRUE;
}

} // namespace engine::jni
