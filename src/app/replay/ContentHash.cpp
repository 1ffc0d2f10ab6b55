/*
 * Walks the content folder recursively and folds the relative path and the bytes of each regular
 * file into one FNV-1a hash.
 */
#include "app/replay/ContentHash.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/replay/Fnv1a.h"

std::string ContentHash(const std::string& contentDir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(contentDir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration order is unspecified, so without the sort equal folders could hash
    // differently.
    std::sort(files.begin(), files.end());
    Fnv1a h;
    for (const fs::path& file : files) {
        h.Add(fs::relative(file, contentDir).generic_string());
        // The zero byte marks where the path ends and the file's bytes begin.
        h.Add(std::string_view("\0", 1));
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        h.Add(bytes);
    }
    return h.Hex();
}
