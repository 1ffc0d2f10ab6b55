#include "scenes/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/RequiredReferences.h"
#include "platform/physics/PhysicsSettings.h"
#include "scenes/AnimationContentCheck.h"
#include "scenes/BuildList.h"
#include "scenes/ConfigData.h"
#include "platform/content/ContentNode.h"
#include "platform/content/ContentFiles.h"
#include "scenes/ContentRanges.h"
#include "scenes/LevelBuilder.h"
#include "scenes/LevelParser.h"
#include "scenes/PrefabData.h"

namespace fs = std::filesystem;

namespace {
// The kind a content file is checked as when it is checked alone: by its folder, else by its keys.
std::string KindOfFile(const std::string& path) {
    if (std::optional<std::string> kind = ContentCheck::KindOfPath(path)) return *kind;
    ContentIssues unread;  // a file that cannot be read is reported when it is checked itself
    const std::optional<nlohmann::json> json = ContentFiles::Load(path, unread);
    return json ? ContentCheck::KindOfContent(*json) : "level";
}

// The scene list: its own format (the build list's checks), and every level file it names exists
// and is checked as a level (so check-content passes no scene the game cannot build).
void CheckBuildList(const std::string& path, const nlohmann::json& json, ContentIssues& issues) {
    if (BuildList::Read(json, path, [](Scene&, const std::string&) {}, issues).empty()) return;
    ContentNode root(&json, path, "", &issues);
    for (const ContentNode& scene : root["scenes"].Elements()) {
        const ContentNode level = scene["level"];
        if (!level.Exists() || !level.json()->is_string()) continue;
        if (!ContentFiles::Exists(level.String()))
            level.Fail("expected an existing level file; there is no " + Quoted(level.String()) + " in the content");
        else if (const std::string kind = KindOfFile(level.String()); kind != "level")
            level.Fail("expected a level file; " + Quoted(level.String()) + " is checked as " + kind);
    }
}

// Physics layers, the layer matrix and gravity: the engine's own reader checks them.
void CheckPhysicsSettings(const std::string& path, const nlohmann::json& json, ContentIssues& issues) {
    PhysicsSettings settings;
    PhysicsSettings::Build(json, path, settings, issues);
}

void CheckLevel(const std::string& path, ContentIssues& issues) {
    // The references into the built scene (authored actions) are checked by building it, never
    // awakened, into a scratch scene.
    if (std::optional<LevelData> level = LevelParser::Load(path, issues)) {
        Scene scratch("check-content");  // never loaded: nothing in it wakes
        LevelBuilder::Build(scratch, *level, issues);
        for (const std::string& missing : RequiredReferences::MissingIn(scratch)) issues.Add(path, "", missing);
    }
}

void CheckAsKind(const std::string& path, const std::string& kind, const nlohmann::json& json, ContentIssues& issues) {
    if (kind == "build") CheckBuildList(path, json, issues);
    else if (kind == "physics") CheckPhysicsSettings(path, json, issues);
    else if (kind == "level") CheckLevel(path, issues);
    else if (kind == "prefab") PrefabFiles::Load(path, issues);
    else if (kind == "config") ConfigFiles::Check(path, issues);
    else if (kind != "json") AnimationContentCheck::File(path, kind, json, issues);
}
}  // namespace

namespace ContentCheck {
const std::vector<std::string>& Kinds() {
    static const std::vector<std::string> kinds = {"level", "prefab", "config", "particles", "animator",
                                                   "rig",   "body",   "build",  "physics",   "json"};
    return kinds;
}

// The two fixed file names are tested before the folders, so "levels/build.json" is a build list.
// Only the last two folders count: "animation/rigs/a.json" is a rig, while a file directly in
// "animation" is an animator.
std::optional<std::string> KindOfPath(const std::string& relativePath) {
    const fs::path p(relativePath);
    const std::string name = p.filename().string();
    const std::string folder = p.parent_path().filename().string();
    const std::string above = p.parent_path().parent_path().filename().string();
    if (name == "build.json") return "build";
    if (name == "physics.json") return "physics";
    if (folder == "levels") return "level";
    if (folder == "prefabs") return "prefab";
    if (folder == "config") return "config";
    if (folder == "particles") return "particles";
    if (folder == "animation") return "animator";
    if (above == "animation" && folder == "rigs") return "rig";
    if (above == "animation" && folder == "bodies") return "body";
    return std::nullopt;
}

// The order of the tests settles files that share keys. "clips" comes before "parts", so a file
// with both is a rig, not a prefab; "layers" together with "gravity" is physics, and "layers"
// without it falls through to animator.
std::string KindOfContent(const nlohmann::json& root) {
    if (!root.is_object()) return "json";
    auto has = [&](const char* key) { return root.contains(key); };
    if (has("route") || has("train") || has("station")) return "level";
    if (has("scenes")) return "build";
    if (has("kind")) return "config";
    if (has("rig")) return "body";
    if (has("clips")) return "rig";
    if (has("parts")) return "prefab";
    if (has("layers") && has("gravity")) return "physics";
    if (has("layers") || has("parameters")) return "animator";
    for (const char* key : {"maxParticles", "bursts", "startLifetime", "startSpeed", "duration", "rateOverTime"})
        if (has(key)) return "particles";
    return "json";
}

std::string File(const std::string& file, ContentIssues& issues, const std::string& kind) {
    const std::string path = ContentFiles::Relative(file);
    const std::optional<nlohmann::json> json = ContentFiles::Load(path, issues);
    std::string checkedAs = !kind.empty() ? kind : KindOfPath(path).value_or("");
    // Load has already recorded why there is no JSON, so nothing is added here.
    if (!json) return checkedAs.empty() ? "json" : checkedAs;
    if (checkedAs.empty()) checkedAs = KindOfContent(*json);
    // Runs before the reader, so the range findings are kept even if the reader throws.
    ContentRanges::Check(*json, checkedAs, path, issues);
    try {
        CheckAsKind(path, checkedAs, *json, issues);
    } catch (const std::exception& e) {
        // A reader that throws on some shape it does not expect still gives a clean report.
        issues.Add(path, "", std::string("cannot be read as ") + checkedAs + ": " + e.what());
    }
    return checkedAs;
}

std::vector<std::string> AllFiles() { return ContentFiles::All(); }

void Preflight(ContentIssues& issues) {
    for (const std::string& path : AllFiles()) File(path, issues);
}
}  // namespace ContentCheck
