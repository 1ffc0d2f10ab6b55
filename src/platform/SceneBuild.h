#pragma once
// The one door to building a scene before it runs. While a build is open, new components wait; when
// the outermost build closes the scene loads: everything waits is awakened together, in execution
// order (Awake, then OnEnable). A scene no build ever closed stays unloaded and never wakes anything
// (check-content's scratch scenes).
//   { SceneBuild build(scene); LevelBuilder::Build(scene, level, issues); }  // loaded here
class Scene;

class SceneBuild {
public:
    explicit SceneBuild(Scene& scene);
    ~SceneBuild() { Close(); }
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    // Closes the build before the end of the scope (once; later calls do nothing).
    void Close();
    // The scene was freed before the build closed (an engine that replaced it): nothing to close.
    void Dismiss() { _scene = nullptr; }

private:
    Scene* _scene;
};
