/*
 * Creates the system object first, so the framework services are in place before FirstScene is
 * added.
 */
#include "scenes/FirstSceneBuilder.h"

#include "level/FirstScene.h"
#include "platform/Scene.h"
#include "scenes/FrameworkSystemBuilder.h"

void FirstSceneBuilder::Build(Scene& scene) {
    FrameworkSystemBuilder::Build(scene);
    scene.CreateObject("FirstScene")->AddComponent<FirstScene>();
}
