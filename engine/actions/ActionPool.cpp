#include "engine/actions/ActionPool.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YK_ACTION_POOL_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define YK_ACTION_POOL_OFF 1
#endif

namespace engine::action_pool {

namespace {

constexpr size_t kStep = 16;
constexpr size_t kChunk = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

class Pool {
public:
    void* allocate(size_t size) {
        const size_t index = classOf(size);
        std::lock_guard<std::mutex> lock(_mutex);
        if (FreeBlock* block = _free[index]) {
            _free[index] = block->next;
            return block;
        }
        const size_t bytes = (index + 1) * kStep;
        if (_chunks.empty() || _used + bytes > kChunk) {
            _chunks.push_back(std::make_unique<std::byte[]>(kChunk));
            _used = 0;
        }
        void* block = _chunks.back().get() + _used;
        _used += bytes;
        return block;
    }

    void deallocate(void* block, size_t size) {
        const size_t index = classOf(size);
        std::lock_guard<std::mutex> lock(_mutex);
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = _free[index];
        _free[index] = freed;
    }

private:
    static size_t classOf(size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

    std::mutex _mutex;
    std::array<FreeBlock*, kLargest / kStep> _free{};
    std::vector<std::unique_ptr<std::byte[]>> _chunks;
    size_t _used = 0;
};

// Never destroyed: actions released during process exit still return here.
Pool& pool() {
    static Pool* const instance = new Pool();
    return *instance;
}

} // namespace

void* allocate(size_t size) {
#ifndef YK_ACTION_POOL_OFF
    if (size <= kLargest) return pool().allocate(size);
#endif
    return ::operator new(size);
}

void deallocate(void* block, size_t size) noexcept {
    if (!block) return;
#ifndef YK_ACTION_POOL_OFF
    if (size <= kLargest) {
        pool().deallocate(block, size);
        return;
    }
#endif
    ::operator delete(block);
}

} // namespace engine::action_pool
