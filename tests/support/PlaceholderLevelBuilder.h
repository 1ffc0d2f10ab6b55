#pragma once
// Stands in for the level loader in tests that need level scenes without content: a level scene
// with the framework's system object and an empty "Level" object named after the level file.
#include <string>

#include "platform/Scene.h"
#include "scenes/FrameworkSystemBuilder.h"

namespace PlaceholderLevelBuilder {
inline void Build(Scene& scene, const std::string& levelFile) {
    FrameworkSystemBuilder::Build(scene);
    scene.CreateObject("Level")->SetName("Level " + levelFile);
}
}  // namespace PlaceholderLevelBuilder
