/*
 * Turns the build list into scene definitions: Create supplies the game's path and level builder,
 * Load reads the file, and Parse validates the text and makes one definition per entry, in file
 * order. Each definition carries a callback, so parsing builds no scene. The first problem throws,
 * so a returned list has passed every check.
 */
#include "scenes/BuildList.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scenes/AnimatorBehaviours.h"
#include "scenes/FirstSceneBuilder.h"
#include "scenes/LevelBuilder.h"

namespace {
[[noreturn]] void Fail(const std::string& source, const std::string& path, const std::string& what) {
    throw BuildListError(source + ": " + path + ": " + what);
}

// A level file must stay inside content/: relative, no "..", no backslashes.
bool IsContentRelativePath(const std::string& file) {
    // The colon test turns away drive prefixes such as "C:" that a leading slash test would miss.
    if (file.empty() || file.front() == '/' || file.find('\\') != std::string::npos || file.find(':') != std::string::npos)
        return false;
    std::stringstream parts(file);
    std::string part;
    // Only a whole segment counts: "levels/../a.json" and "levels//a.json" fail, while
    // "levels/a..b.json" passes.
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "..") return false;
    return true;
}
}  // namespace

namespace BuildList {
std::vector<SceneDefinition> Create() {
    // Done before the list is handed out, so the behaviour names are known by the time a scene
    // loads an animator controller.
    RegisterAnimatorBehaviours();
    return Load(std::string(IRONHAUL_CONTENT_DIR) + "/build.json", BuildLevel);
}

std::vector<SceneDefinition> Load(const std::string& path, LevelSceneBuilder buildLevel) {
    std::ifstream in(path);
    if (!in) throw BuildListError(path + ": cannot open the build list");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, std::move(buildLevel));
}

std::vector<SceneDefinition> Parse(const std::string& text, const std::string& source, LevelSceneBuilder buildLevel) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw BuildListError(source + ": not valid JSON: " + e.what());
    }
    if (!root.is_object()) Fail(source, "/", "expected an object with a \"scenes\" array");
    // The contains test comes first because operator[] on a mutable JSON object would insert a
    // missing key as null.
    if (!root.contains("scenes") || !root["scenes"].is_array() || root["scenes"].size() < 2)
        Fail(source, "/scenes", "expected an array of the first scene and at least one level");

    std::vector<SceneDefinition> scenes;
    const auto& list = root["scenes"];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "/scenes/" + std::to_string(i);
        const auto& entry = list[i];
        if (!entry.is_object()) Fail(source, at, "expected an object with \"name\"");
        if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
            Fail(source, at + "/name", "expected a non-empty string");
        const std::string name = entry["name"].get<std::string>();
        if (i == 0) {
            if (entry.contains("level")) Fail(source, at + "/level", "the first scene (index 0) takes no level file");
            scenes.push_back({name, [](Scene& scene) { FirstSceneBuilder::Build(scene); }});
            continue;
        }
        if (!entry.contains("level") || !entry["level"].is_string())
            Fail(source, at + "/level", "expected the level file, a string such as \"levels/level_1.json\"");
        const std::string level = entry["level"].get<std::string>();
        if (!IsContentRelativePath(level))
            Fail(source, at + "/level", "expected a path relative to content/ without \"..\", got \"" + level + "\"");
        // The callback runs after this function has returned, so it holds its own copies of the
        // builder and the level path.
        scenes.push_back({name, [buildLevel, level](Scene& scene) { buildLevel(scene, level); }});
    }
    return scenes;
}
}  // namespace BuildList
