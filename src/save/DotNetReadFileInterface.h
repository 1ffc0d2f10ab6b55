#pragma once
// Device files for the binary savable store. A write goes to a temporary file in the same
// directory, is flushed to disk and then renamed over the old file, so a crash at any moment leaves
// either the old file or the new one, whole.
#include "save/IFileInterface.h"

class DotNetReadFileInterface : public IFileInterface {
public:
    bool WriteBytes(const std::string& filePath, const std::vector<uint8_t>& bytes) override;
    std::vector<uint8_t> ReadBytes(const std::string& filePath) override;
};
