/*
 * Advances the game frame by frame and owns the current scene, its replacement and the engine-wide
 * modules. Tick takes the scene through its passes in a fixed order, from starts and physics steps
 * to late updates and destroys. A PassGuard marks the pass in progress; scene loads and unloads
 * asked for meanwhile are only noted, so no pass loses the scene it walks. EndOfFrameSceneChange
 * carries them out once the passes are over.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/EventStream.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/RequiredReferences.h"
#include "platform/Routine.h"
#include "platform/SceneBuild.h"
#include "platform/Time.h"

namespace {
Engine* g_current = nullptr;
}

// The newest engine becomes the current one and remembers its predecessor. The clock is static and
// shared, so it is reset here to keep an earlier engine's time out of this run.
Engine::Engine() : _previous(g_current) {
    g_current = this;
    Time::_time = 0.f;
    Time::_deltaTime = 0.f;
    Time::_frameCount = 0;
    Time::_fixedDeltaTime = fixedDeltaTime;
}

Engine::~Engine() {
    // The scene goes before the modules and while this engine is still current, so code run by its
    // teardown can still reach both.
    _scene.reset();
    _modules.clear();
    if (g_current == this) g_current = _previous;
}

Engine* Engine::Current() { return g_current; }

// Only one request is held: a later one in the same frame replaces the earlier.
void Engine::RequestSceneLoad(int buildIndex) { _requestedScene = buildIndex; }

bool Engine::LoadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("LoadScene: build index " + std::to_string(buildIndex) + " is out of range (0.." +
                   std::to_string(sceneCountInBuildSettings() - 1) + ")");
        return false;
    }
    if (_pass) {
        Log::Warning(std::string("Engine: loading scene ") + std::to_string(buildIndex) + " inside the " + _pass +
                     " pass would free the scene it walks; the scene loads at the end of the frame");
        RequestSceneLoad(buildIndex);
        // True means accepted here; the old scene is still in place when the caller goes on.
        return true;
    }
    ReplaceScene(buildIndex);
    return true;
}

void Engine::UnloadScene() {
    if (_pass) {
        Log::Warning(std::string("Engine: unloading the scene inside the ") + _pass +
                     " pass would free the scene it walks; the scene unloads at the end of the frame");
        _unloadRequested = true;
        return;
    }
    _scene.reset();
}

void Engine::ReplaceScene(int buildIndex) {
    // The guard spans teardown, build and the sceneLoaded listeners, so a load requested by any of
    // them is postponed instead of replacing the scene recursively.
    PassGuard pass(*this, "scene build");
    _scene.reset();  // the old scene is fully torn down before the new one is built
    const SceneDefinition& def = _buildList[buildIndex];
    _scene = std::make_unique<Scene>(def.name, buildIndex);
    EventStream::Emit("scene_load", {{"index", buildIndex}, {"name", def.name}});
    SceneBuild build(*_scene);
    _sceneBuildFailed = false;
    try {
        if (def.build) def.build(*_scene);
        const std::vector<std::string> missing = RequiredReferences::MissingIn(*_scene);
        if (!missing.empty()) {
            std::string list;
            for (const std::string& m : missing) list += "\n  " + m;
            throw std::runtime_error(std::to_string(missing.size()) + " required reference(s) missing:" + list);
        }
    } catch (const std::exception& e) {
        Log::Error("Building scene " + def.name + " failed: " + e.what());
        _sceneBuildFailed = true;
        // Nothing of a half-built scene runs: switched off before anything awakens, then removed.
        for (GameObject* root : std::vector<GameObject*>(_scene->roots())) {
            root->SetActive(false);
            _scene->Destroy(root);
        }
    }
    build.Close();
    sceneLoaded.Invoke(*_scene);
}

Scene& Engine::SetScene(std::unique_ptr<Scene> scene) {
    if (_pass)
        throw std::logic_error(std::string("Engine::SetScene inside the ") + _pass +
                               " pass would free the scene it walks; load a scene from the build list instead");
    _scene = std::move(scene);
    return *_scene;
}

void Engine::Tick(float dt) {
    if (_pass) throw std::logic_error(std::string("Engine::Tick inside the ") + _pass + " pass");
    // Everything the frame writes to the save is committed together when the frame ends.
    const PlayerPrefs::Batch frameWrites;
    // A long stall is cut to the maximum and a negative step to 0, so game time neither leaps nor
    // runs backwards.
    dt = std::clamp(dt, 0.f, Time::maximumDeltaTime());
    _elapsed += dt;
    Time::_deltaTime = dt;
    Time::_time = static_cast<float>(_elapsed);
    Time::_fixedDeltaTime = fixedDeltaTime;
    ++Time::_frameCount;

    {
        PassGuard pass(*this, "OnFrameBegin");
        for (auto& m : _modules) m->OnFrameBegin(dt);
        Scene* s = _scene.get();
        if (s) {
            for (auto& m : s->modules()) m->OnFrameBegin(dt);
            pass.Enter("Start");
            s->RunStarts();

            _fixedAccumulator += dt;
            int steps = 0;
            pass.Enter("FixedUpdate");
            // The small tolerance lets a step run when rounding leaves the accumulator just short
            // of it. If a step were 0.02, a frame of 0.05 would run two and carry 0.01 over.
            while (_fixedAccumulator >= fixedDeltaTime - 1e-7 && steps < maxFixedStepsPerFrame) {
                Time::_inFixedStep = true;
                s->RunFixedUpdate();
                for (auto& m : s->modules()) m->OnFixedStep(fixedDeltaTime);
                Time::_inFixedStep = false;
                _fixedAccumulator -= fixedDeltaTime;
                ++steps;
            }
            // At the step limit the backlog is cut to one step at most; otherwise slow frames
            // would pile up physics work for the frames after them.
            if (steps == maxFixedStepsPerFrame) _fixedAccumulator = std::min<double>(_fixedAccumulator, fixedDeltaTime);

            pass.Enter("Update");
            s->RunUpdate();
        }
        pass.Enter("routines");
        RoutineScheduler::ResumeAll();
        if (s) {
            pass.Enter("tweens");
            for (auto& m : s->modules()) m->OnAfterRoutines(dt);
            pass.Enter("LateUpdate");
            s->RunLateUpdate();
            pass.Enter("camera rig");
            for (auto& m : s->modules()) m->OnAfterLateUpdate(dt);
            pass.Enter("deferred destroys");
            s->ProcessDestroys();
        }
    }
    // Must stay outside the guarded block above: with a pass still marked, LoadSceneNow would
    // postpone the load again.
    EndOfFrameSceneChange();
    for (auto& m : _modules) m->OnFrameEnd();
}

void Engine::EndOfFrameSceneChange() {
    if (std::exchange(_unloadRequested, false)) _scene.reset();
    if (_requestedScene >= 0) {
        const int index = _requestedScene;
        // Cleared before loading, so a request made while the new scene is being built is kept for
        // the end of the next frame.
        _requestedScene = -1;
        LoadSceneNow(index);
    }
}

namespace SceneManager {
int GetActiveSceneBuildIndex() {
    Engine* e = Engine::Current();
    return e && e->scene() ? e->scene()->buildIndex() : -1;
}
int sceneCountInBuildSettings() {
    Engine* e = Engine::Current();
    return e ? e->sceneCountInBuildSettings() : 0;
}
void LoadScene(int buildIndex) {
    if (Engine* e = Engine::Current()) e->RequestSceneLoad(buildIndex);
}
}  // namespace SceneManager
