/*
 * Loads a whole file into memory under a size limit. Problem judges the path from its stat data
 * without opening it; Read opens the file only when Problem returns an empty string, then checks
 * the size again on the bytes it got.
 */
#include "platform/RegularFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace RegularFile {
std::string Size(uint64_t bytes) {
    // Only whole gigabytes are shown in GB, so 1610612736 bytes read "1536 MB" rather than a
    // rounded "1 GB". The smaller units round down: 1536 bytes give "1 KB".
    if (bytes >= (1ull << 30) && bytes % (1ull << 30) == 0) return std::to_string(bytes >> 30) + " GB";
    if (bytes >= (1ull << 20)) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= (1ull << 10)) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

std::string Problem(const std::string& path, uint64_t maxBytes) {
    struct stat st {};
    // stat follows symbolic links, so a link is judged by its target.
    if (::stat(path.c_str(), &st) != 0) return std::string("cannot be read: ") + std::strerror(errno);
    if (S_ISFIFO(st.st_mode)) return "is a FIFO, not a regular file";
    if (S_ISDIR(st.st_mode)) return "is a directory, not a regular file";
    if (!S_ISREG(st.st_mode)) return "is a device or socket, not a regular file";
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        return "is " + Size(static_cast<uint64_t>(st.st_size)) + ", more than the " + Size(maxBytes) + " it may have";
    return {};
}

std::optional<std::string> Read(const std::string& path, uint64_t maxBytes, std::string& error) {
    if (std::string problem = Problem(path, maxBytes); !problem.empty()) {
        error = path + ": " + problem;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (text.size() > maxBytes) {  // it grew since it was looked at
        error = path + ": more than the " + Size(maxBytes) + " it may have";
        return std::nullopt;
    }
    return text;
}
}  // namespace RegularFile
