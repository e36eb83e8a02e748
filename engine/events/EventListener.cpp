#include "engine/events/EventListener.h"

#include "engine/base/BlockPool.h"

namespace engine {

namespace {

// Never destroyed: listeners released during process exit still return here.
BlockPool& listenerPool() {
    static BlockPool* const pool = new BlockPool(16, 512);
    return *pool;
}

} // namespace

void* EventListener::operator new(size_t size) { return listenerPool().allocate(size); }

void* EventListener::operator new(size_t size, const std::nothrow_t& nothrow) noexcept {
    return listenerPool().allocate(size, 1, nothrow);
}

void EventListener::operator delete(void* block, size_t size) noexcept { listenerPool().deallocate(block, size); }

} // namespace engine
