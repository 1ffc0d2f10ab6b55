#pragma once
// A fresh content folder that is the readers' root while it lives; the previous root comes back at
// the end, even when the test fails half-way.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentFiles.h"
#include "support/TempDir.h"

class ContentFolder {
public:
    ContentFolder() { ContentFiles::SetRoot(_dir.str()); }
    ~ContentFolder() { ContentFiles::SetRoot(_previous); }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes a file at a content path ("config/gatling.json"), making its folders.
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = _dir.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::string _previous = ContentFiles::Root();
    TempDir _dir;
};
