/*
 * Holds the process-wide VM pointer and a cache of global class references, and builds class
 * lookup, method lookup and string conversion on them. Most calls start at getEnv, which attaches
 * the calling thread if needed, then go through findClass. JNI failures funnel into
 * checkException, which clears the exception before describing it. A VM must be set by
 * createJavaVM or setJavaVM before classes can be cached or natives registered.
 */
#include "engine/jni/Jni.h"

#include <atomic>
#include <map>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/jni/Utf16.h"

namespace engine::jni {

namespace {

const char* const kTag = "jni";

std::atomic<JavaVM*> g_vm{nullptr};
std::mutex g_createMutex;
// Guarded by g_createMutex and never reset, so a failed start also blocks further attempts.
bool g_createTried = false;

std::mutex g_classMutex;
std::map<std::string, jclass> g_classes; // global references

// Detaches a thread that getEnv attached, when the thread ends.
struct ThreadAttachment {
    // Stays null on threads that were already attached by someone else, so those are not detached
    // here.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

// Describes a throwable with its toString(), without leaving anything pending.
std::string describe(JNIEnv* env, jthrowable error) {
    // Needs no exception pending on entry, since FindClass and the calls below may not run with
    // one. Failures here are cleared directly and answered with "?", so that describing an error
    // does not start describing another.
    LocalRef<jclass> objectClass(env, env->FindClass("java/lang/Object"));
    if (!objectClass) {
        env->ExceptionClear();
        return "?";
    }
    jmethodID toString = env->GetMethodID(objectClass.get(), "toString", "()Ljava/lang/String;");
    if (!toString) {
        env->ExceptionClear();
        return "?";
    }
    LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(error, toString)));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "?";
    }
    return jstringToString(env, text.get());
}

} // namespace

bool createJavaVM(const std::string& classPath, const std::vector<std::string>& options) {
    std::lock_guard<std::mutex> lock(g_createMutex);
    if (g_vm.load() || g_createTried) {
        log(LOG_ERROR, kTag, "createJavaVM: a Java VM was already started in this process");
        return false;
    }
    g_createTried = true;
    std::vector<std::string> texts{"-Djava.class.path=" + classPath};
    texts.insert(texts.end(), options.begin(), options.end());
    std::vector<JavaVMOption> vmOptions(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        // The option points into the string's own buffer, so texts must not change or go away
        // until JNI_CreateJavaVM has returned.
        vmOptions[i].optionString = texts[i].data();
        vmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the VM does not know makes the start fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint rc = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (rc != JNI_OK) {
        log(LOG_ERROR, kTag, "createJavaVM: JNI_CreateJavaVM failed (%d)", static_cast<int>(rc));
        return false;
    }
    g_vm.store(vm);
    return true;
}

void setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* getJavaVM() { return g_vm.load(); }

JNIEnv* getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK) return env;
    // Only a detached thread can be helped by attaching; any other code, such as an unsupported
    // version, ends in null.
    if (rc != JNI_EDETACHED) {
        log(LOG_ERROR, kTag, "getEnv: GetEnv failed (%d)", static_cast<int>(rc));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log(LOG_ERROR, kTag, "getEnv: cannot attach the thread");
        return nullptr;
    }
    // Setting the thread-local arms its destructor, which detaches this thread at its end. It
    // happens only on this path, after a successful attach made here.
    t_attachment.vm = vm;
    return env;
}

bool cacheClasses(const std::vector<std::string>& classNames) {
    JNIEnv* env = getEnv();
    if (!env) return false;
    bool all = true;
    for (const std::string& name : classNames) {
        {
            // The lock covers just the map access and is released before FindClass, which may run
            // Java class loading code.
            std::lock_guard<std::mutex> lock(g_classMutex);
            if (g_classes.count(name)) continue;
        }
        LocalRef<jclass> local(env, env->FindClass(name.c_str()));
        if (checkException(env, name.c_str()) || !local) {
            // One missing class does not stop the rest from being cached; it only turns the final
            // result false.
            all = false;
            continue;
        }
        // A local reference dies with its native frame and is valid on one thread only; the global
        // one can be shared through the map.
        auto global = static_cast<jclass>(env->NewGlobalRef(local.get()));
        std::lock_guard<std::mutex> lock(g_classMutex);
        g_classes.emplace(name, global);
    }
    return all;
}

jclass findClass(JNIEnv* env, const char* className) {
    if (!env || !className) return nullptr;
    {
        std::lock_guard<std::mutex> lock(g_classMutex);
        auto it = g_classes.find(className);
        // Hands out a local reference even for a cached class, so callers can delete the result
        // the same way in both cases and the cached global stays intact.
        if (it != g_classes.end()) return static_cast<jclass>(env->NewLocalRef(it->second));
    }
    jclass cls = env->FindClass(className);
    if (checkException(env, className)) return nullptr;
    return cls;
}

bool getStaticMethodInfo(MethodInfo& info, const char* className, const char* methodName, const char* signature) {
    // Cleared first, so a failed lookup leaves null fields rather than those of an earlier one.
    info = MethodInfo{};
    JNIEnv* env = getEnv();
    if (!env || !methodName || !signature) return false;
    jclass cls = findClass(env, className);
    // A null className also ends here, before it would be joined into the context string.
    if (!cls) return false;
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    std::string context = std::string("static method ") + className + "." + methodName + signature;
    if (checkException(env, context.c_str()) || !method) {
        // On failure the caller gets no class to delete, so the reference is dropped here.
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

bool registerNatives(const char* className, const JNINativeMethod* methods, int count) {
    JNIEnv* env = getEnv();
    if (!env) return false;
    LocalRef<jclass> cls(env, findClass(env, className));
    if (!cls) return false;
    jint rc = env->RegisterNatives(cls.get(), methods, count);
    if (checkException(env, className) || rc != JNI_OK) {
        log(LOG_ERROR, kTag, "cannot register natives of %s", className);
        return false;
    }
    return true;
}

bool checkException(JNIEnv* env, const char* context) {
    if (!env || !env->ExceptionCheck()) return false;
    LocalRef<jthrowable> error(env, env->ExceptionOccurred());
    // Clearing must come after ExceptionOccurred has fetched the throwable and before describe,
    // which calls back into Java.
    env->ExceptionClear();
    log(LOG_ERROR, kTag, "%s: %s", context ? context : "", describe(env, error.get()).c_str());
    return true;
}

std::string jstringToString(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        checkException(env, "GetStringChars");
        return {};
    }
    // The length is passed on explicitly because GetStringChars does not promise a terminating
    // zero; it also keeps embedded NULs.
    std::string result = utf16ToUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length));
    env->ReleaseStringChars(text, chars);
    return result;
}

jstring stringToJstring(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    // NewString takes plain UTF-16 with a length, whereas NewStringUTF would expect Java's
    // modified UTF-8, which encodes NUL and characters outside the BMP differently.
    std::u16string utf16 = utf8ToUtf16(text);
    jstring result = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (checkException(env, "NewString")) return nullptr;
    return result;
}

namespace detail {

// The converted strings live as long as this object, so it must outlast the Java call that uses
// the jvalues.
Arguments::~Arguments() {
    for (jobject local : _locals) _env->DeleteLocalRef(local);
}

jvalue Arguments::operator()(const std::string& v) {
    jstring text = stringToJstring(_env, v);
    // If the conversion failed there is nothing to delete later, and the Java method receives null
    // for this argument.
    if (text) _locals.push_back(text);
    return make([&](jvalue& j) { j.l = text; });
}

} // namespace detail

} // namespace engine::jni
