// libFuzzer target for the binary savable store's reader: any bytes must read without going out of
// bounds (AddressSanitizer watches), and what was read must write and read back to the same file.
// Run: ./ironhaul fuzz [seconds]
#include <cstddef>
#include <cstdint>

#include "save/DataSourceFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DataSource first;
    DataSourceFormat::Read({data, size}, first);
    // Counts far beyond the data read as runs of zeros; rewriting those megabytes teaches nothing new.
    const size_t entries = first.Ints.size() + first.UInts.size() + first.Longs.size() + first.ULongs.size() +
                           first.Floats.size() + first.Doubles.size() + first.Strings.size() + first.Vector3s.size();
    if (entries > 4096) return 0;
    const std::vector<uint8_t> written = DataSourceFormat::Write(first);
    DataSource second;
    DataSourceFormat::Read(written, second);
    if (DataSourceFormat::Write(second) != written) __builtin_trap();
    return 0;
}
