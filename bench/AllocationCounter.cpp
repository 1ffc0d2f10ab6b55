/*
 * Replaces the global new and delete operators so that heap requests made through them are tallied
 * in two process-wide atomics, then served by the C allocator. Now copies both totals and Since
 * subtracts an earlier copy, so a caller takes one snapshot before the measured work and asks for
 * the difference after it. The totals only grow: delete releases memory without subtracting, so a
 * difference tells how much was requested, not how much is still held.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> g_blocks{0};
std::atomic<uint64_t> g_bytes{0};

void* Allocate(std::size_t size, std::size_t alignment) {
    g_blocks.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for exhausted memory below, while operator
    // new must return a real pointer even for zero bytes.
    if (size == 0) size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 100
    // bytes at alignment 64 become 163 / 64 * 64 = 128. The byte total keeps the 100 asked for.
    // The plain operators pass alignment 0 and so take the malloc branch.
    void* p = alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                                                     : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
// free accepts blocks from both malloc and aligned_alloc, so every form of delete can share it and
// ignore size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace AllocationCounter {
Snapshot Now() { return {g_blocks.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)}; }
Snapshot Since(const Snapshot& before) {
    const Snapshot now = Now();
    return {now.blocks - before.blocks, now.bytes - before.bytes};
}
}  // namespace AllocationCounter
