#pragma once
// The game's scene list, read from the content's build.json:
//
//   { "scenes": [ { "name": "FirstScene" },
//                 { "name": "Level_1", "level": "levels/level_1.json" }, ... ] }
//
// Index 0 is the first scene (built by FirstSceneBuilder; it takes no level file). Every later
// entry is a level scene built by the level builder from its "level" file, a content path. A broken
// list throws BuildListError carrying every problem (file and JSON path), not only the first.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/content/ContentIssues.h"

// Builds one level scene from its level file (as written in build.json, a content path).
using LevelSceneBuilder = std::function<void(Scene& scene, const std::string& levelFile)>;

class BuildListError : public std::runtime_error {
public:
    // what(): one line per problem.
    explicit BuildListError(ContentIssues issues);
    const ContentIssues& issues() const { return _issues; }

private:
    ContentIssues _issues;
};

namespace BuildList {
// build.json of the content with the game's level builder.
std::vector<SceneDefinition> Create();
// The build list at a content path (or file name); each level entry builds through `buildLevel`.
std::vector<SceneDefinition> Load(const std::string& file, LevelSceneBuilder buildLevel);
// Same, from JSON text; `file` names it in errors.
std::vector<SceneDefinition> Parse(const std::string& text, const std::string& file, LevelSceneBuilder buildLevel);
// Same, from a parsed document, with every problem recorded in `issues` instead of thrown; empty
// when there was any.
std::vector<SceneDefinition> Read(const nlohmann::json& root, const std::string& file, LevelSceneBuilder buildLevel,
                                  ContentIssues& issues);
}  // namespace BuildList
