/*
 * Ties a reference count to scope: construction and assignment from a raw pointer or a copy
 * retain, moves carry the reference over without raising the count, and destruction releases. A
 * null pointer is held without any counting.
 */
#pragma once

#include <utility>

namespace engine {

// Holds one reference to a Ref-derived object for as long as it lives.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference instead of adopting the caller's: wrapping a new object with a count of 1
    // makes it 2, so its creator still has one to release.
    RefPtr(T* object) : _ptr(object) {
        if (_ptr) _ptr->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._ptr) {}
    RefPtr(RefPtr&& other) noexcept : _ptr(std::exchange(other._ptr, nullptr)) {}
    ~RefPtr() {
        if (_ptr) _ptr->release();
    }

    RefPtr& operator=(const RefPtr& other) {
        reset(other._ptr);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(_ptr, std::exchange(other._ptr, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        // Retaining before releasing keeps an object with a count of 1 alive when it is reset to
        // itself.
        if (object) object->retain();
        T* old = std::exchange(_ptr, object);
        if (old) old->release();
    }

    T* get() const { return _ptr; }
    T* operator->() const { return _ptr; }
    T& operator*() const { return *_ptr; }
    explicit operator bool() const { return _ptr != nullptr; }
    operator T*() const { return _ptr; }

private:
    T* _ptr = nullptr;
};

} // namespace engine
