#pragma once

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace engine {

// Memory for many small objects that are made and dropped often (actions,
// nodes, listeners), each kind from a pool of its own. Sizes are rounded up
// to the pool's step, and the blocks of each size are carved one after the
// other from runs of their own, cut from large chunks: objects of one size
// made one after the other lie one after the other, also when objects of
// other sizes are made between them (a walk over many nodes' moves then
// reads one stream of consecutive lines, not one spread by the fades and
// sequences made with them), and apart from the rest of the heap. Freed
// blocks are kept on a free list per size, so freeing searches and merges
// nothing; they are reused for blocks of the same size and stay with the
// pool, so a pool holds no more than its peak use of each size needed (and
// at most one partly carved run per size and one partly carved chunk).
// Any thread.
//
// Blocks of more than `largest` bytes or aligned more strictly than the step,
// and every block in builds with AddressSanitizer (so that it still sees
// stale uses), come from the global heap.
class BlockPool {
public:
    // False in builds with AddressSanitizer: every block is the heap's.
    static const bool kPooling;

    // `step` is a power of two, at least 16 and a divisor of 64 KiB;
    // `largest` is at most 64 KiB.
    BlockPool(size_t step, size_t largest);
    // Every block handed out goes with the pool.
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // Aligned to the step (or `alignment`, when stricter). Throws
    // std::bad_alloc when memory runs out.
    void* allocate(size_t size, size_t alignment = 1);
    // Null when memory runs out.
    void* allocate(size_t size, size_t alignment, const std::nothrow_t&) noexcept;
    // `size` and `alignment` are those given to allocate.
    void deallocate(void* block, size_t size, size_t alignment = 1) noexcept;

    // For containers held by pooled objects: their elements from `pool()`.
    template <class T, BlockPool& (*pool)()>
    struct Allocator {
        using value_type = T;
        template <class U>
        struct rebind {
            using other = Allocator<U, pool>;
        };
        Allocator() = default;
        template <class U>
        Allocator(const Allocator<U, pool>&) {}
        T* allocate(size_t n) { return static_cast<T*>(pool().allocate(n * sizeof(T), alignof(T))); }
        void deallocate(T* p, size_t n) noexcept { pool().deallocate(p, n * sizeof(T), alignof(T)); }
        template <class U>
        bool operator==(const Allocator<U, pool>&) const {
            return true;
        }
    };

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    bool pooled(size_t size, size_t alignment) const { return kPooling && size <= _largest && alignment <= _step; }
    size_t classOf(size_t size) const { return size == 0 ? 0 : (size - 1) / _step; }
    size_t heapAlignment(size_t alignment) const { return alignment > _step ? alignment : _step; }

    const size_t _step;
    const size_t _largest;
    std::mutex _mutex;
    // A size class's freed blocks, the part of its current run not carved
    // yet, and the size of its next run.
    struct SizeClass {
        FreeBlock* free = nullptr;
        std::byte* next = nullptr;
        std::byte* end = nullptr;
        size_t nextRun = 0;
    };
    std::vector<SizeClass> _classes;
    struct Chunk {
        std::byte* start;
        size_t size;
    };
    size_t chunkAlignment(size_t size) const;
    // Cuts a new run of blocks of `bytes` for the size class from the newest
    // chunk; the mutex is held.
    void addRun(SizeClass& sizeClass, size_t bytes);
    // Takes a new chunk to cut runs from (the older ones are all cut); the
    // mutex is held.
    void addChunk();

    std::vector<Chunk> _chunks;
    size_t _used = 0; // bytes cut from the newest chunk
    size_t _held = 0; // in all chunks
};

} // namespace engine
