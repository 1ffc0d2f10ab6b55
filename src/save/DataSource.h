#pragma once
// The content of a binary savable store: eight kinds of entries, each a list of 16-bit ids and a
// parallel list of values. Ids are unique within a kind, not across kinds.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

struct DataSource {
    uint16_t CountInts = 0, CountUInts = 0, CountLong = 0, CountULong = 0;
    uint16_t CountFloat = 0, CountDouble = 0, CountString = 0, CountVector3 = 0;

    std::vector<uint16_t> IntIds;
    std::vector<int32_t> Ints;
    std::vector<uint16_t> UIntIds;
    std::vector<uint32_t> UInts;
    std::vector<uint16_t> LongIds;
    std::vector<int64_t> Longs;
    std::vector<uint16_t> ULongIds;
    std::vector<uint64_t> ULongs;
    std::vector<uint16_t> FloatIds;
    std::vector<float> Floats;
    std::vector<uint16_t> DoubleIds;
    std::vector<double> Doubles;
    std::vector<uint16_t> StringIds;
    std::vector<std::string> Strings;  // UTF-8
    std::vector<uint16_t> Vector3Ids;
    std::vector<Vec3> Vector3s;

    void Clear() { *this = DataSource(); }
};
