#include "scenes/ContentCheck.h"

#include <algorithm>
#include <filesystem>

#include "scenes/AnimationContentCheck.h"
#include "scenes/ConfigData.h"
#include "scenes/ContentFiles.h"
#include "scenes/LevelParser.h"
#include "scenes/PrefabData.h"

namespace fs = std::filesystem;

namespace ContentCheck {
void File(const std::string& file, ContentIssues& issues) {
    const std::string path = ContentFiles::Relative(file);
    const std::string folder = fs::path(path).parent_path().filename().string();
    if (folder == "levels") {
        LevelParser::Load(path, issues);
    } else if (folder == "prefabs") {
        PrefabFiles::Load(path, issues);
    } else if (folder == "config") {
        ConfigFiles::Check(path, issues);
    } else if (AnimationContentCheck::Handles(path)) {
        AnimationContentCheck::File(path, issues);
    } else {
        ContentFiles::Load(path, issues);
    }
}

std::vector<std::string> AllFiles() {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path root = ContentFiles::Root();
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json")
            out.push_back(fs::relative(it->path(), root).string());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace ContentCheck
