/*
 * Ties a uniquely named directory to an object's lifetime: the constructor creates it, the path
 * helpers name entries inside it, and the destructor deletes the tree. Copying is disabled because
 * two owners would delete the same tree. ReadAll and WriteAll are static and take a complete path,
 * so they also work outside the directory.
 */
#pragma once
// A fresh directory under the system temp folder, removed with everything in it at the end of the test.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ironhaul-test-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so the pattern must be a writable string.
        if (!mkdtemp(pattern.data())) std::abort();
        _path = pattern;
    }
    ~TempDir() {
        // With an error code, remove_all reports a failed deletion without throwing from the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string str() const { return _path.string(); }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

    static std::vector<unsigned char> ReadAll(const std::string& file) {
        // A file that can't be opened reads as an empty vector, the same as an empty file.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteAll(const std::string& file, const std::vector<unsigned char>& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path _path;
};
