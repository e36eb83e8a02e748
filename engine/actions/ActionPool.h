#pragma once

#include <cstddef>

#include "engine/base/BlockPool.h"

namespace engine::action_pool {

// The memory of actions and their small parts (engine/base/BlockPool.h, in
// steps of 16 bytes up to 512): the actions made together, such as a
// sequence and its steps, lie together in memory and apart from the nodes,
// so the frame's walk over them reads few cache lines.
BlockPool& pool();

inline void* allocate(size_t size) { return pool().allocate(size); }
// `size` is the size given to allocate.
inline void deallocate(void* block, size_t size) noexcept { pool().deallocate(block, size); }

// For containers held by actions.
template <class T>
using Allocator = BlockPool::Allocator<T, pool>;

} // namespace engine::action_pool
