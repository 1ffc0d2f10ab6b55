#pragma once
// The game's scene list, read from content/build.json:
//
//   { "scenes": [ { "name": "FirstScene" },
//                 { "name": "Level_1", "level": "levels/level_1.json" }, ... ] }
//
// Index 0 is the first scene (built by FirstSceneBuilder; it takes no level file). Every later
// entry is a level scene built by the level builder from its "level" file, a path relative to
// content/. A broken file throws BuildListError naming the file and the JSON path.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"

// Builds one level scene from its level file (as written in build.json, relative to content/).
using LevelSceneBuilder = std::function<void(Scene& scene, const std::string& levelFile)>;

class BuildListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace BuildList {
// content/build.json with the game's level builder.
std::vector<SceneDefinition> Create();
// `path` read as a build list; each level entry builds through `buildLevel`.
std::vector<SceneDefinition> Load(const std::string& path, LevelSceneBuilder buildLevel);
// Same, from JSON text; `source` names it in errors.
std::vector<SceneDefinition> Parse(const std::string& text, const std::string& source, LevelSceneBuilder buildLevel);
}  // namespace BuildList
