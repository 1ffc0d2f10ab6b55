/*
 * Maps content paths to file names and back around one root folder shared by the whole process,
 * and tests, lists and parses the files found there. Exists, Load and List all go through Resolve,
 * so SetRoot redirects later calls but not names already resolved.
 */
#include "scenes/ContentFiles.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/ContentText.h"

namespace fs = std::filesystem;

namespace {
// A local static is built on first use, so code running during static initialisation can ask for
// the root too.
std::string& RootRef() {
    static std::string root = IRONHAUL_CONTENT_DIR;
    return root;
}
}  // namespace

namespace ContentFiles {
const std::string& Root() { return RootRef(); }
void SetRoot(std::string root) { RootRef() = std::move(root); }

std::string Resolve(const std::string& relativePath) {
    if (fs::path(relativePath).is_absolute()) return relativePath;
    const fs::path inContent = fs::path(Root()) / relativePath;
    std::error_code ec;
    // A file named from the working directory (check-content tests/scenes/broken/x.json) is taken as is.
    if (!fs::exists(inContent, ec) && fs::exists(relativePath, ec)) return relativePath;
    return inContent.string();
}

std::string Relative(const std::string& fileName) {
    std::error_code ec;
    const fs::path abs = fs::weakly_canonical(fs::absolute(fileName), ec);
    const fs::path root = fs::weakly_canonical(fs::absolute(Root()), ec);
    // The added slash stops root "content" from claiming "content2/a.json".
    const std::string a = abs.string(), r = root.string() + "/";
    if (!ec && a.rfind(r, 0) == 0) return a.substr(r.size());
    return fileName;
}

bool Exists(const std::string& relativePath) {
    std::error_code ec;
    return fs::is_regular_file(Resolve(relativePath), ec);
}

std::optional<nlohmann::json> Load(const std::string& relativePath, ContentIssues& issues) {
    // Reads the resolved file but reports issues under the path the caller gave.
    return ContentText::Read(Resolve(relativePath), relativePath, issues);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // Subfolders are not entered, and a missing folder gives an empty list.
    for (const auto& entry : fs::directory_iterator(Resolve(folder), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back((fs::path(folder) / entry.path().filename()).string());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace ContentFiles
