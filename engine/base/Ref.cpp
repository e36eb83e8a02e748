/*
 * Counts references atomically; whichever release drops the last one deletes the object.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

void Ref::retain() { _referenceCount.fetch_add(1, std::memory_order_relaxed); }

void Ref::release() {
    // fetch_sub yields the old count, so 1 marks the last owner; acquire-release order lets the
    // destructor see the other owners' writes.
    unsigned int before = _referenceCount.fetch_sub(1, std::memory_order_acq_rel);
    assert(before > 0 && "release of an object without references");
    if (before == 1) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

unsigned int Ref::getReferenceCount() const { return _referenceCount.load(std::memory_order_relaxed); }

} // namespace engine
