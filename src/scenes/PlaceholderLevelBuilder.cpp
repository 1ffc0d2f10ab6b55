/*
 * Sets up the framework systems, then one renamed object; the level file is never opened.
 */
#include "scenes/PlaceholderLevelBuilder.h"

#include "platform/Scene.h"
#include "scenes/FrameworkSystemBuilder.h"

void PlaceholderLevelBuilder::Build(Scene& scene, const std::string& levelFile) {
    FrameworkSystemBuilder::Build(scene);
    scene.CreateObject("Level")->SetName("Level " + levelFile);
}
