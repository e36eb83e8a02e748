#pragma once

#include <cstddef>

namespace engine::action_pool {

// The memory of actions and their small parts. Blocks are carved one after
// the other from large chunks, and freed blocks are kept on a free list per
// size (in steps of 16 bytes), so that the actions made together, such as a
// sequence and its steps, lie together in memory and apart from the nodes:
// the frame's walk over them then reads few cache lines. Any thread; blocks
// of more than kLargest bytes, and every block in builds with
// AddressSanitizer (so that it still sees stale uses), come from the
// global heap.
inline constexpr size_t kLargest = 512;

void* allocate(size_t size);
// `size` is the size given to allocate.
void deallocate(void* block, size_t size) noexcept;

// For containers held by actions.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(action_pool::allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { action_pool::deallocate(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

} // namespace engine::action_pool
