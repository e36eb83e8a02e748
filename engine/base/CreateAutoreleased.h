#pragma once

#include <new>
#include <utility>

namespace engine {

// The one way every create() makes its object: a T built from constructorArgs
// (running out of memory gives null, not an exception), then init(T&). When
// init returns true the object is autoreleased and returned; otherwise it is
// released and null returned. init is a lambda written inside T's own create(),
// so it may call T's protected initialisers; a T whose constructor is not
// public declares `friend class engine::Creation;`.
template <class T, class Init, class... Args>
T* createAutoreleased(Init&& init, Args&&... constructorArgs);

// The initialiser of objects that are complete once constructed.
inline constexpr auto noInit = [](auto&) { return true; };

// Reaches non-public constructors on behalf of createAutoreleased only.
class Creation {
    template <class T, class... Args>
    static T* construct(Args&&... args) {
        return new (std::nothrow) T(std::forward<Args>(args)...);
    }

    template <class T, class Init, class... Args>
    friend T* createAutoreleased(Init&& init, Args&&... constructorArgs);
};

template <class T, class Init, class... Args>
T* createAutoreleased(Init&& init, Args&&... constructorArgs) {
    T* object = Creation::construct<T>(std::forward<Args>(constructorArgs)...);
    if (!object) return nullptr;
    if (!std::forward<Init>(init)(*object)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
