// What a simulated frame costs on a real level: the engine tick (component passes, physics, routines,
// tweens) and the heap blocks it allocates (the goal is none once the level runs).
//   BM_LevelFrame        level 1 in its upgrade phase with the player walking in a square
//   BM_ZombieSceneFrame  the 1,000-zombie test scene (animation players, health bars)
// Counters: allocs_per_frame and bytes_per_frame over the measured frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "app/TestScenes.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneBuild.h"
#include "platform/input/InputDevices.h"
#include "scenes/LevelBuilder.h"

namespace {
constexpr float Dt = 1.f / 60.f;

void ReportAllocations(benchmark::State& state, const AllocationCounter::Snapshot& before) {
    const AllocationCounter::Snapshot spent = AllocationCounter::Since(before);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(spent.blocks) / frames;
    state.counters["bytes_per_frame"] = static_cast<double>(spent.bytes) / frames;
}

// Holds one of W, D, S, A for a second each, so the player walks a square through the station.
void WalkSquare(int frame) {
    static constexpr Key keys[] = {Key::W, Key::D, Key::S, Key::A};
    Keyboard& k = InputDevices::Current().keyboard;
    const int side = (frame / 60) % 4;
    for (int i = 0; i < 4; ++i) k.SetKey(keys[i], i == side);
}

void BM_LevelFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Random::InitState(1);
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    Engine engine;
    engine.SetBuildList({{"Level", [](Scene& s) { BuildLevel(s, "levels/level_1.json"); }}});
    engine.LoadSceneNow(0);
    int frame = 0;
    for (; frame < 40 * 60; ++frame) engine.Tick(Dt);  // the train rolls in; the upgrade phase begins
    for (int warm = 0; warm < 240; ++warm, ++frame) {   // one lap of the square: every buffer grown once
        WalkSquare(frame);
        engine.Tick(Dt);
    }
    const AllocationCounter::Snapshot before = AllocationCounter::Now();
    for (auto _ : state) {
        WalkSquare(frame++);
        engine.Tick(Dt);
    }
    ReportAllocations(state, before);
    Log::SetStderrEnabled(true);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

void BM_ZombieSceneFrame(benchmark::State& state) {
    Random::InitState(1);
    Engine engine;
    Scene& s = engine.SetScene(std::make_unique<Scene>("zombies", -1));
    {
        SceneBuild build(s);
        TestScenes::BuildZombieScene(s, static_cast<int>(state.range(0)));
    }
    for (int warm = 0; warm < 60; ++warm) engine.Tick(Dt);
    const AllocationCounter::Snapshot before = AllocationCounter::Now();
    for (auto _ : state) engine.Tick(Dt);
    ReportAllocations(state, before);
}
BENCHMARK(BM_ZombieSceneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
}  // namespace
