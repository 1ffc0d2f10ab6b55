#pragma once
// Stands in for the level loader: a level scene with the framework's system object and an empty
// "Level" object named after the level file.
#include <string>

class Scene;

class PlaceholderLevelBuilder {
public:
    static void Build(Scene& scene, const std::string& levelFile);
};
