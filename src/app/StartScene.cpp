/*
 * Tries the text as a build index first and looks it up as a test scene name only when it is not a
 * plain int. An index that is out of range or fails to load ends in an error and is not retried as
 * a name.
 */
#include "app/StartScene.h"

#include <charconv>
#include <memory>

#include "app/TestScenes.h"
#include "platform/Engine.h"
#include "platform/SceneBuild.h"

bool StartScene(Engine& engine, const std::string& scene, std::string& error) {
    int index = -1;
    const auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    // The whole text has to be consumed: "2" is an index, while "2nd" stops after the digit and is
    // looked up as a name.
    if (ec == std::errc() && end == scene.data() + scene.size()) {
        if (index >= 0 && index < engine.sceneCountInBuildSettings() && engine.LoadSceneNow(index)) return true;
        error = "--scene " + scene + ": no scene with that build index (0.." +
                std::to_string(engine.sceneCountInBuildSettings() - 1) + ")";
        return false;
    }
    if (const SceneDefinition* def = TestScenes::Find(scene)) {
        Scene& s = engine.SetScene(std::make_unique<Scene>(def->name, -1));
        SceneBuild build(s);
        def->build(s);
        return true;
    }
    std::string names;
    for (const std::string& n : TestScenes::Names()) names += (names.empty() ? "" : ", ") + n;
    error = "--scene " + scene + ": unknown scene (expected a build index or one of: " + names + ")";
    return false;
}
