#pragma once

#include <atomic>

namespace engine {

// Builds objects for createAutoreleased (engine/base/CreateAutoreleased.h);
// classes whose constructor is not public befriend it.
class Creation;

// Reference-counted base of engine objects. A new object has a count of one.
// retain/release are thread-safe; autorelease is main-thread only.
class Ref {
public:
    virtual ~Ref() = default;

    void retain();
    // Drops one reference; deletes the object when the count reaches zero.
    void release();
    // Hands one reference to the process pool, which releases it when drained.
    Ref* autorelease();
    unsigned int getReferenceCount() const;

protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    std::atomic<unsigned int> _referenceCount{1};
};

} // namespace engine
