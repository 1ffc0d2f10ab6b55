/*
 * Reads and writes whole files through POSIX calls. A write goes to a temporary file that then
 * replaces the target, so a failure before the rename leaves the old content intact. A read gives
 * either the whole content or an empty vector.
 */
#include "save/DotNetReadFileInterface.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {
// write may take only part of the data or be interrupted by a signal, so it is repeated until
// nothing is left.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here is ignored, since the new file is already in
// place.
void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool DotNetReadFileInterface::WriteBytes(const std::string& filePath, const std::vector<uint8_t>& bytes) {
    static std::atomic<unsigned> counter{0};
    const fs::path target(filePath);
    // Stays in the target's directory because rename cannot cross file systems; process id and
    // counter keep concurrent writes apart.
    const std::string temp = filePath + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or a power loss could leave the new name on
    // incomplete content.
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // close comes first in the expression so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), filePath.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncDirectory(target.parent_path());
    return true;
}

std::vector<uint8_t> DotNetReadFileInterface::ReadBytes(const std::string& filePath) {
    std::vector<uint8_t> bytes;
    const int fd = ::open(filePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that does not exist yet gives an empty result without a log entry.
        if (errno != ENOENT) Log::Error("savable: cannot read " + filePath + ": " + std::strerror(errno));
        return bytes;
    }
    uint8_t chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::Error("savable: cannot read " + filePath + ": " + std::strerror(errno));
            // Drops what was read so far, so a caller never gets part of a file.
            bytes.clear();
            break;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}
