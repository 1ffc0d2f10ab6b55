#pragma once
// The frame loop. Engine::Tick(dt) runs, in this order:
//   1. engine and scene modules' OnFrameBegin (input devices latch the frame)
//   2. pending Start calls
//   3. fixed steps (fixedDeltaTime each, as many as the accumulated time holds, capped):
//      FixedUpdate, then the modules' OnFixedStep (collision sync, trigger enter/exit)
//   4. Update   5. routines resume   6. modules' OnAfterRoutines (tweens)
//   7. LateUpdate, then modules' OnAfterLateUpdate (camera rig)
//   8. deferred destroys   9. a requested scene load replaces the scene
//   10. engine modules' OnFrameEnd
// Steps 1-8 and the build and wake-up of a scene walk the scene's lists, so the engine is locked
// meanwhile: a scene load or unload asked for then waits for the end of the frame (step 9), and
// SetScene or a nested Tick is refused with an exception that names the pass.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Event.h"
#include "platform/Scene.h"

// Process-wide engine service that outlives scenes (input devices, the key-value store...).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnFrameBegin(float /*dt*/) {}
    virtual void OnFrameEnd() {}
};

struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;  // constructs the objects; the engine awakens them afterwards
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the last one constructed and still alive), or null.
    static Engine* Current();

    void Tick(float dt);

    Scene* scene() const { return _scene.get(); }
    float fixedDeltaTime = 0.02f;
    int maxFixedStepsPerFrame = 8;

    // Scene list: index 0 is the first scene.
    void SetBuildList(std::vector<SceneDefinition> scenes) { _buildList = std::move(scenes); }
    int sceneCountInBuildSettings() const { return static_cast<int>(_buildList.size()); }
    const std::vector<SceneDefinition>& buildList() const { return _buildList; }
    // Replaces the scene at the end of the current frame.
    void RequestSceneLoad(int buildIndex);
    // Replaces the scene at once (start-up and tests). False when the index is out of range. Inside a
    // frame pass it waits for the end of the frame instead (with a warning).
    bool LoadSceneNow(int buildIndex);
    // Installs a hand-built scene (tests); never null. Throws std::logic_error inside a frame pass.
    Scene& SetScene(std::unique_ptr<Scene> scene);
    // Destroys the current scene and runs without one (a test that ends before its store). Inside a
    // frame pass it waits for the end of the frame instead (with a warning).
    void UnloadScene();
    // The frame pass walking the scene now ("Update", "scene build"...), or null between passes.
    const char* framePass() const { return _pass; }
    Event<Scene&> sceneLoaded;
    // True when the builder of the last loaded scene threw: the scene then stands empty.
    bool sceneBuildFailed() const { return _sceneBuildFailed; }

    template <class T>
    T& Module() {
        auto it = _moduleIndex.find(std::type_index(typeid(T)));
        if (it != _moduleIndex.end()) return static_cast<T&>(*_modules[it->second]);
        _modules.push_back(std::make_unique<T>());
        _moduleIndex.emplace(std::type_index(typeid(T)), _modules.size() - 1);
        return static_cast<T&>(*_modules.back());
    }
    template <class T>
    T* FindModule() const {
        auto it = _moduleIndex.find(std::type_index(typeid(T)));
        return it == _moduleIndex.end() ? nullptr : static_cast<T*>(_modules[it->second].get());
    }
    template <class T>
    void AddModule(std::unique_ptr<T> module) {
        _moduleIndex[std::type_index(typeid(T))] = _modules.size();
        _modules.push_back(std::move(module));
    }

private:
    friend class SceneBuild;
    void ReplaceScene(int buildIndex);
    void EndOfFrameSceneChange();

    // Marks the pass the engine is in for the lifetime of the guard (restores the previous one).
    class PassGuard {
    public:
        PassGuard(Engine& engine, const char* pass) : _engine(engine), _previous(engine._pass) { _engine._pass = pass; }
        ~PassGuard() { _engine._pass = _previous; }
        void Enter(const char* pass) { _engine._pass = pass; }
        PassGuard(const PassGuard&) = delete;
        PassGuard& operator=(const PassGuard&) = delete;

    private:
        Engine& _engine;
        const char* _previous;
    };

    std::unique_ptr<Scene> _scene;
    std::vector<SceneDefinition> _buildList;
    int _requestedScene = -1;
    bool _unloadRequested = false;
    const char* _pass = nullptr;
    bool _sceneBuildFailed = false;
    double _elapsed = 0.0;
    double _fixedAccumulator = 0.0;
    std::vector<std::unique_ptr<EngineModule>> _modules;
    std::unordered_map<std::type_index, size_t> _moduleIndex;
    Engine* _previous = nullptr;
};

// Scene loading by build index, as the game sees it.
namespace SceneManager {
// The active scene's build index, or -1.
int GetActiveSceneBuildIndex();
int sceneCountInBuildSettings();
void LoadScene(int buildIndex);
}  // namespace SceneManager
