#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

// The benchmark binary defines the C allocation functions itself, so every heap block of the
// process is counted where it is made: operator new (which calls malloc), the collision library's
// aligned allocator, C libraries. The blocks come from glibc's own allocator underneath.
namespace {
std::atomic<uint64_t> g_blocks{0};
std::atomic<uint64_t> g_bytes{0};
}  // namespace

// AddressSanitizer owns malloc in a sanitizer build: there the functions are not replaced and
// nothing is counted.
#ifndef __SANITIZE_ADDRESS__
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
void Count(size_t size) {
    g_blocks.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* malloc(size_t size) {
    Count(size);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    Count(count * size);
    return __libc_calloc(count, size);
}
// A resize is a new block unless it shrinks or frees.
void* realloc(void* p, size_t size) {
    if (size > 0) Count(size);
    return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
void* memalign(size_t alignment, size_t size) {
    Count(size);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    Count(size);
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
    Count(size);
    void* p = __libc_memalign(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}
#endif

namespace AllocationCounter {
Snapshot Now() { return {g_blocks.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)}; }
Snapshot Since(const Snapshot& before) {
    const Snapshot now = Now();
    return {now.blocks - before.blocks, now.bytes - before.bytes};
}
}  // namespace AllocationCounter
