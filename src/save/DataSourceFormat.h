#pragma once
// The binary savable file. All numbers little-endian, floats IEEE 754. Eight sections in order
// (int, uint, long, ulong, float, double, string, vector), each:
//   count  u16 n
//   values n values: i32 | u32 | i64 | u64 | f32 | f64 | text | 3 x f32 (x, y, z)
//          text = byte length as a 7-bit varint (low group first, high bit on all but the last)
//                 followed by the UTF-8 bytes
//   ids    n x u16, in the order of the values
// then zero bytes up to the writer's buffer size: 256 bytes at first, growing to at least double
// (or exactly what one write needs, if that is more) whenever a write does not fit.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "save/DataSource.h"

class DataSourceFormat {
public:
    static constexpr size_t InitialBufferSize = 256;

    // The whole file for `data`, padding included. Counts are taken from the arrays' lengths,
    // clipped to the 65535 entries a section can hold.
    static std::vector<uint8_t> Write(const DataSource& data);
    // Fills `data` from any bytes, never reading past the end. A number or id is read when its
    // bytes are all there, otherwise it reads as 0 and leaves the bytes for what follows; a text or
    // vector needs at least one byte left (else the empty text, the zero vector), and a vector's
    // components follow the number rule. A text whose length runs past the end (or whose length
    // prefix is malformed) reads empty and consumes the rest of the file.
    static void Read(std::span<const uint8_t> bytes, DataSource& data);
};
