#pragma once
// The file access of the binary savable store, replaceable in tests.
#include <cstdint>
#include <string>
#include <vector>

class IFileInterface {
public:
    virtual ~IFileInterface() = default;
    // Replaces the file's whole content (creating it when absent). False when the write failed.
    virtual bool WriteBytes(const std::string& filePath, const std::vector<uint8_t>& bytes) = 0;
    // The file's bytes; empty when it does not exist or cannot be read.
    virtual std::vector<uint8_t> ReadBytes(const std::string& filePath) = 0;
};
