/*
 * Turns the build list JSON into scene definitions, each a name plus a function that fills the
 * scene later. Load and Parse differ only in where the JSON comes from; both hand it to Read,
 * which records problems and carries on, and then to OrThrow, which turns a non-empty issue list
 * into one exception. Create supplies the game's own file and level builder.
 */
#include "scenes/BuildList.h"

#include <nlohmann/json.hpp>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentNode.h"
#include "platform/content/ContentText.h"
#include "scenes/AnimatorBehaviours.h"
#include "scenes/FirstSceneBuilder.h"
#include "scenes/LevelBuilder.h"

namespace {
std::string Lines(const ContentIssues& issues) {
    std::string text;
    for (const ContentIssue& i : issues.All()) text += (text.empty() ? "" : "\n") + i.ToString();
    return text;
}

std::vector<SceneDefinition> OrThrow(std::vector<SceneDefinition> scenes, const ContentIssues& issues) {
    if (!issues.Empty()) throw BuildListError(issues);
    return scenes;
}
}  // namespace

// The base class is initialised before the member, so the message text is made from the issues
// before they are moved away.
BuildListError::BuildListError(ContentIssues issues) : std::runtime_error(Lines(issues)), _issues(std::move(issues)) {}

namespace BuildList {
std::vector<SceneDefinition> Create() {
    RegisterAnimatorBehaviours();
    return Load("build.json", BuildLevel);
}

std::vector<SceneDefinition> Load(const std::string& file, LevelSceneBuilder buildLevel) {
    ContentIssues issues;
    const std::optional<nlohmann::json> root = ContentFiles::Load(file, issues);
    if (!root) throw BuildListError(issues);
    // OrThrow holds the issues by reference, so it sees what Read added while its first argument
    // was being evaluated.
    return OrThrow(Read(*root, file, std::move(buildLevel), issues), issues);
}

std::vector<SceneDefinition> Parse(const std::string& text, const std::string& file, LevelSceneBuilder buildLevel) {
    ContentIssues issues;
    const std::optional<nlohmann::json> root = ContentText::Parse(text, file, issues);
    if (!root) throw BuildListError(issues);
    return OrThrow(Read(*root, file, std::move(buildLevel), issues), issues);
}

std::vector<SceneDefinition> Read(const nlohmann::json& json, const std::string& file, LevelSceneBuilder buildLevel,
                                  ContentIssues& issues) {
    // The caller's list may already hold problems from elsewhere; only ones added after this point
    // make the result empty.
    const size_t before = issues.Count();
    const ContentNode root(&json, file, "", &issues);
    if (!json.is_object()) {
        root.Fail("expected an object with a \"scenes\" array");
        return {};
    }
    const ContentNode list = root["scenes"];
    // A list that is too short is reported without returning, so the entries it does have are
    // still checked in the same pass.
    if (!list.Exists() || !list.json()->is_array() || list.json()->size() < 2)
        list.Fail("expected an array of the first scene and at least one level");

    std::vector<SceneDefinition> scenes;
    for (const ContentNode& entry : list.Elements()) {
        // An entry counts as first while no scene has been added. That is why the error branches
        // below push an empty scene: without it, a broken entry 0 would make entry 1 count as the
        // first scene and be faulted for its level file.
        const bool first = scenes.empty();  // every entry adds one scene, broken ones too
        if (!entry.json()->is_object()) {
            entry.Fail("expected an object with \"name\"");
            scenes.push_back({});
            continue;
        }
        const ContentNode name = entry["name"];
        if (!name.Exists() || !name.json()->is_string() || name.json()->get_ref<const std::string&>().empty())
            name.Fail("expected a non-empty string");
        const std::string sceneName = name.Exists() && name.json()->is_string() ? name.String() : "";
        const ContentNode level = entry["level"];
        if (first) {
            if (level.Exists()) level.Fail("the first scene (index 0) takes no level file");
            scenes.push_back({sceneName, [](Scene& scene) { FirstSceneBuilder::Build(scene); }});
            continue;
        }
        if (!level.Exists() || !level.json()->is_string()) {
            level.Fail("expected the level file, a string such as \"levels/level_1.json\"");
            scenes.push_back({});
            continue;
        }
        const std::string levelFile = level.String();
        if (const std::string problem = ContentFiles::PathProblem(levelFile); !problem.empty())
            level.Fail(problem + ", got " + Quoted(levelFile));
        // The builder and file name are captured by value because the function runs after this
        // loop's locals are gone.
        scenes.push_back({sceneName, [buildLevel, levelFile](Scene& scene) { buildLevel(scene, levelFile); }});
    }
    if (issues.Count() != before) return {};
    return scenes;
}
}  // namespace BuildList
