#include "scenes/ContentCheck.h"

#include <algorithm>
#include <filesystem>

#include "platform/physics/PhysicsSettings.h"
#include "scenes/AnimationContentCheck.h"
#include "scenes/BuildList.h"
#include "scenes/ConfigData.h"
#include "platform/content/ContentNode.h"
#include "scenes/ContentFiles.h"
#include "scenes/LevelBuilder.h"
#include "scenes/LevelParser.h"
#include "scenes/PrefabData.h"

namespace fs = std::filesystem;

namespace {
// The scene list: its own format (the build list's checks), and every level file it names exists.
void CheckBuildList(const std::string& path, ContentIssues& issues) {
    auto json = ContentFiles::Load(path, issues);
    if (!json) return;
    try {
        BuildList::Parse(json->dump(), path, [](Scene&, const std::string&) {});
    } catch (const BuildListError& e) {
        // The message already names the file and the JSON path.
        std::string what = e.what();
        const std::string prefix = path + ": ";
        issues.Add(path, "", what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what);
        return;
    }
    ContentNode root(&*json, path, "", &issues);
    for (const ContentNode& scene : root["scenes"].Elements()) {
        const ContentNode level = scene["level"];
        if (level.Exists() && level.json()->is_string() && !ContentFiles::Exists(level.String()))
            level.Fail("expected an existing level file; there is no " + Quoted(level.String()) + " in the content");
    }
}

// Physics layers, the layer matrix and gravity: the engine's own reader checks them.
void CheckPhysicsSettings(const std::string& path, ContentIssues& issues) {
    auto json = ContentFiles::Load(path, issues);
    if (!json) return;
    PhysicsSettings settings;
    std::string error;
    if (PhysicsSettings::Parse(json->dump(), path, settings, error)) return;
    const std::string prefix = path + ": ";
    error = error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
    const size_t split = error.find(": ");
    if (split != std::string::npos && error.front() == '/')
        issues.Add(path, error.substr(0, split), error.substr(split + 2));
    else
        issues.Add(path, "", error);
}
}  // namespace

namespace ContentCheck {
void File(const std::string& file, ContentIssues& issues) {
    const std::string path = ContentFiles::Relative(file);
    const std::string folder = fs::path(path).parent_path().filename().string();
    if (fs::path(path).filename() == "build.json") {
        CheckBuildList(path, issues);
    } else if (fs::path(path).filename() == "physics.json") {
        CheckPhysicsSettings(path, issues);
    } else if (folder == "levels") {
        // The references into the built scene (authored actions) are checked by building it,
        // never awakened, into a scratch scene.
        if (std::optional<LevelData> level = LevelParser::Load(path, issues)) {
            Scene scratch("check-content");
            scratch.BeginBuild();
            LevelBuilder::Build(scratch, *level, issues);
        }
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
