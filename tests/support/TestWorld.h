#pragma once
// Test fixture: an engine with one hand-built scene, ticked with a fixed dt, with the log captured.
//
//   TestWorld w;
//   auto* go = w.scene().CreateObject("Probe");
//   auto* p = go->AddComponent<Probe>();
//   w.Load();            // two-phase load: Awake/OnEnable for everything built so far
//   w.Frames(3);         // Start, then three frames
#include <memory>
#include <optional>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneBuild.h"

class TestWorld {
public:
    explicit TestWorld(float dt = 1.f / 60.f, uint64_t seed = 1) : _dt(dt) {
        Random::InitState(seed);
        _build.emplace(_engine.SetScene(std::make_unique<Scene>("Test", 0)));
        _built = _engine.scene();
    }
    // A test that never ran a frame still closes its build, unless a scene load freed that scene.
    ~TestWorld() { Load(); }
    Engine& engine() { return _engine; }
    Scene& scene() { return *_engine.scene(); }
    LogCapture& log() { return _log; }
    float dt() const { return _dt; }

    // Ends the build phase: awakens everything constructed so far in execution order. Always the
    // engine's current scene: a scene load in a frame frees the one the world started with.
    void Load() {
        if (!_build) return;
        if (_engine.scene() != _built) _build->Dismiss();
        _build.reset();
    }
    void Frame() {
        Load();
        _engine.Tick(_dt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s / _dt + 0.5f)); }

private:
    LogCapture _log;
    Engine _engine;
    float _dt;
    std::optional<SceneBuild> _build;  // open until the first frame
    Scene* _built = nullptr;
};
