#pragma once

#include <jni.h>

#include <utility>

namespace engine::jni {

// Owns one JNI local reference and deletes it when it goes out of scope.
template <class T = jobject>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T ref) : _env(env), _ref(ref) {}
    ~LocalRef() { reset(); }

    LocalRef(LocalRef&& other) noexcept : _env(other._env), _ref(other.release()) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            reset();
            _env = other._env;
            _ref = other.release();
        }
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    T get() const { return _ref; }
    explicit operator bool() const { return _ref != nullptr; }

    // Gives up ownership; the caller deletes the reference.
    T release() { return std::exchange(_ref, nullptr); }
    void reset(T ref = nullptr) {
        if (_ref && _env) _env->DeleteLocalRef(_ref);
        _ref = ref;
    }

private:
    JNIEnv* _env = nullptr;
    T _ref = nullptr;
};

} // namespace engine::jni
