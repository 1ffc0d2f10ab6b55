#pragma once
// Build index 0: the system object and the FirstScene component, which prepares the device and
// loads the saved level.
class Scene;

class FirstSceneBuilder {
public:
    static void Build(Scene& scene);
};
