#include "platform/SceneBuild.h"

#include <optional>

#include "platform/Engine.h"
#include "platform/Scene.h"

SceneBuild::SceneBuild(Scene& scene) : _scene(&scene) { _scene->BeginBuild(); }

void SceneBuild::Close() {
    if (!_scene) return;
    Scene* scene = _scene;
    _scene = nullptr;
    // Waking the engine's own scene walks its lists: the engine stays locked until it is done.
    Engine* engine = Engine::Current();
    std::optional<Engine::PassGuard> pass;
    if (engine && engine->scene() == scene) pass.emplace(*engine, engine->framePass() ? engine->framePass() : "scene wake-up");
    scene->EndBuild();
}
