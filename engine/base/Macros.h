#pragma once

#include <utility>

namespace engine {

// Two-phase creation: new, then init(args...) -> bool. On success the object
// is autoreleased and returned; on failure it is deleted and null returned.
template <class T, class... A>
T* createAutoreleased(A&&... args) {
    T* object = new T();
    if (object->init(std::forward<A>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine

// Declares `static T* create()` built on T::init(); works with protected constructors.
#define ENGINE_CREATE_FUNC(T)      \
    static T* create() {           \
        T* object = new T();       \
        if (object->init()) {      \
            object->autorelease(); \
            return object;         \
        }                          \
        delete object;             \
        return nullptr;            \
    }
