#pragma once
// Counts the heap allocations of the benchmark process at the C allocator (malloc and its kin are
// defined in AllocationCounter.cpp), so a benchmark can report how many blocks one frame allocates,
// the collision library's and other C libraries' blocks included.
//   const AllocationCounter::Snapshot before = AllocationCounter::Now();
//   ... run N frames ...
//   state.counters["allocs_per_frame"] = AllocationCounter::Since(before).blocks / double(N);
#include <cstdint>

namespace AllocationCounter {
struct Snapshot {
    uint64_t blocks = 0;
    uint64_t bytes = 0;
};
Snapshot Now();
Snapshot Since(const Snapshot& before);
}  // namespace AllocationCounter
