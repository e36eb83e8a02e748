#include "engine/base/BlockPool.h"

#include <algorithm>
#include <cassert>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YK_BLOCK_POOL_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define YK_BLOCK_POOL_OFF 1
#endif

namespace engine {

namespace {

constexpr size_t kChunk = 64 * 1024;
// A size class's runs start at this size and double up to the largest, so
// that a size made a few times holds little and one made by the thousand
// is carved in long runs. Runs start on a cache line: blocks of a line or
// a divisor of it then never straddle two lines.
constexpr size_t kFirstRun = 1024;
constexpr size_t kLargestRun = kChunk;
constexpr size_t kLine = 64;
// Once a pool holds this much it grows by regions of this size, aligned to
// it and offered to the kernel for huge pages: a walk over many thousands of
// objects then misses the TLB rarely, while a pool for a few hundred objects
// holds little.
constexpr size_t kRegion = 2 * 1024 * 1024;

} // namespace

#ifdef YK_BLOCK_POOL_OFF
const bool BlockPool::kPooling = false;
#else
const bool BlockPool::kPooling = true;
#endif

BlockPool::BlockPool(size_t step, size_t largest) : _step(step), _largest(largest), _classes(classOf(largest) + 1) {
    assert(step >= sizeof(FreeBlock) && (step & (step - 1)) == 0 && kChunk % step == 0 && largest <= kChunk);
}

BlockPool::~BlockPool() {
    for (const Chunk& chunk : _chunks) ::operator delete(chunk.start, std::align_val_t(chunkAlignment(chunk.size)));
}

size_t BlockPool::chunkAlignment(size_t size) const { return size == kRegion ? kRegion : std::max(_step, kLine); }

void* BlockPool::allocate(size_t size, size_t alignment) {
    if (!pooled(size, alignment)) return ::operator new(size, std::align_val_t(heapAlignment(alignment)));
    const size_t index = classOf(size);
    std::lock_guard<std::mutex> lock(_mutex);
    SizeClass& sizeClass = _classes[index];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    const size_t bytes = (index + 1) * _step;
    if (size_t(sizeClass.end - sizeClass.next) < bytes) addRun(sizeClass, bytes);
    void* block = sizeClass.next;
    sizeClass.next += bytes;
    return block;
}

void BlockPool::addRun(SizeClass& sizeClass, size_t bytes) {
    const size_t wanted = std::max(bytes, std::clamp(sizeClass.nextRun, kFirstRun, kLargestRun));
    sizeClass.nextRun = 2 * wanted;
    _used = (_used + kLine - 1) / kLine * kLine;
    if (_chunks.empty() || _used + bytes > _chunks.back().size) addChunk();
    // As much of the wanted size as the chunk has left, in whole blocks.
    const size_t size = std::min(wanted, _chunks.back().size - _used) / bytes * bytes;
    sizeClass.next = _chunks.back().start + _used;
    sizeClass.end = sizeClass.next + size;
    _used += size;
}

void BlockPool::addChunk() {
    const size_t size = _held >= kRegion ? kRegion : kChunk;
    if (_chunks.size() == _chunks.capacity()) _chunks.reserve(2 * _chunks.size() + 8);
    void* start = ::operator new(size, std::align_val_t(chunkAlignment(size)));
#if defined(MADV_HUGEPAGE)
    if (size == kRegion) madvise(start, size, MADV_HUGEPAGE);
#endif
    _chunks.push_back({static_cast<std::byte*>(start), size});
    _used = 0;
    _held += size;
}

void* BlockPool::allocate(size_t size, size_t alignment, const std::nothrow_t&) noexcept {
    try {
        return allocate(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void BlockPool::deallocate(void* block, size_t size, size_t alignment) noexcept {
    if (!block) return;
    if (!pooled(size, alignment)) {
        ::operator delete(block, std::align_val_t(heapAlignment(alignment)));
        return;
    }
    const size_t index = classOf(size);
    std::lock_guard<std::mutex> lock(_mutex);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = _classes[index].free;
    _classes[index].free = freed;
}

} // namespace engine
