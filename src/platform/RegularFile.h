#pragma once
// Reading a file named on the command line (a scenario, a recording): only a regular file is read,
// so a FIFO or a device never blocks or floods the run, and only up to a size cap.
#include <cstdint>
#include <optional>
#include <string>

namespace RegularFile {
// Empty when `path` is a regular file of at most `maxBytes`; else what is wrong ("is a FIFO, not a
// regular file", "is 3 GB, more than the 1 GB a recording may have", "does not exist").
std::string Problem(const std::string& path, uint64_t maxBytes);
// The whole file, or nothing with `error` set (naming the path).
std::optional<std::string> Read(const std::string& path, uint64_t maxBytes, std::string& error);
// "1 GB", "16 MB", "512 bytes".
std::string Size(uint64_t bytes);
}  // namespace RegularFile
