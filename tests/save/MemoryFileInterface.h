/*
 * Keeps each path's bytes in a map behind one mutex, so a test can look at them while a store's
 * writer thread saves. A write first counts as an attempt, then either uses up a planned failure
 * or replaces the bytes, counts as a write and goes to the hook.
 */
#pragma once
// Files kept in memory for the binary store's tests: counts writes and can refuse some of them.
#include <map>
#include <mutex>

#include "save/IFileInterface.h"

class MemoryFileInterface : public IFileInterface {
public:
    bool WriteBytes(const std::string& filePath, const std::vector<uint8_t>& bytes) override {
        std::lock_guard lock(_mutex);
        ++_attempts;
        // After FailNext(2) two writes return false, raising only _attempts and keeping the old
        // bytes; the third is stored.
        if (_failuresLeft > 0) {
            --_failuresLeft;
            return false;
        }
        _files[filePath] = bytes;
        ++_writes;
        // _mutex is held and not recursive, so the hook must not call back into this object.
        if (_onWrite) _onWrite(bytes);
        return true;
    }
    std::vector<uint8_t> ReadBytes(const std::string& filePath) override {
        std::lock_guard lock(_mutex);
        auto it = _files.find(filePath);
        // A missing path reads as empty, just like an empty file.
        return it == _files.end() ? std::vector<uint8_t>{} : it->second;
    }
    void Put(const std::string& path, std::vector<uint8_t> bytes) {
        std::lock_guard lock(_mutex);
        _files[path] = std::move(bytes);
    }
    void FailNext(int count) {
        std::lock_guard lock(_mutex);
        _failuresLeft = count;
    }
    // Called (under the lock, on the writer's thread) with every successful write.
    void OnWrite(std::function<void(const std::vector<uint8_t>&)> f) {
        std::lock_guard lock(_mutex);
        _onWrite = std::move(f);
    }
    int Writes() {
        std::lock_guard lock(_mutex);
        return _writes;
    }
    int Attempts() {
        std::lock_guard lock(_mutex);
        return _attempts;
    }

private:
    std::mutex _mutex;
    std::map<std::string, std::vector<uint8_t>> _files;
    std::function<void(const std::vector<uint8_t>&)> _onWrite;
    int _failuresLeft = 0;
    int _writes = 0;
    int _attempts = 0;
};
