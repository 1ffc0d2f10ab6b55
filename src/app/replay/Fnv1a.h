/*
 * Keeps a running hash that successive Add calls extend, so the order of the bytes matters but not
 * how they are split between calls.
 */
#pragma once
// 64-bit FNV-1a over bytes: a fast, stable fingerprint (not a cryptographic hash).
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class Fnv1a {
public:
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) _hash = (_hash ^ c) * 0x100000001b3ull;
    }
    // Hashes the object's memory as it lies, so the result depends on the type's size and the
    // machine's byte order.
    template <class T>
    void AddValue(const T& value) {
        Add(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
    }
    std::string Hex() const {
        // Sixteen digits plus the terminating zero.
        char buffer[17];
        std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(_hash));
        return buffer;
    }

private:
    uint64_t _hash = 0xcbf29ce484222325ull;
};
