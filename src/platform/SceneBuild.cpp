/*
 * Holds a scene's build open for a scope, closing it at most once.
 */
#include "platform/SceneBuild.h"

#include "platform/Scene.h"

SceneBuild::SceneBuild(Scene& scene) : _scene(&scene) { _scene->BeginBuild(); }

void SceneBuild::Close() {
    if (!_scene) return;
    Scene* scene = _scene;
    // Cleared first, so hooks run by EndBuild cannot close twice.
    _scene = nullptr;
    scene->EndBuild();
}
