// The horde: the full game logic of N zombies (spawner, finder queries, state machines, boarding,
// the fight on the deck, hits, deaths and pool reuse, collision, baked-animation sampling) around a
// train with 20 crew targets and 8 guns firing, N = 100, 1,000, 3,000, 5,000 and 10,000. Prints the
// frame time, the cost per zombie-frame, the slope of the frame time per added zombie from 1,000 to
// 10,000, and heap allocations per frame in the steady state (counted at malloc, so the collision
// library's blocks count too).
// BM_HordeCold/N: the same frame with a 64 MB buffer written between ticks, as a render frame
// sweeps the caches; only the tick is timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "core/Updater.h"
#include "enemies/EnemyManager.h"
#include "platform/Engine.h"
#include "platform/SceneBuild.h"
#include "scenes/HordeScene.h"

namespace {
constexpr float Dt = 1.f / 60.f;

struct Horde {
    Engine engine;
    Scene* scene;
    explicit Horde(int zombies) {
        scene = &engine.SetScene(std::make_unique<Scene>("Horde", 0));
        {
            SceneBuild build(*scene);
            HordeScene::Build(*scene, zombies);
        }
        // Long enough for the horde to catch up with the train, wait behind it and start boarding.
        for (int i = 0; i < 60 * 25; ++i) engine.Tick(Dt);
        // Then until the pools have grown to what the fight keeps in flight: ten seconds without a
        // heap block (a minute at most), so the measured frames are the steady state.
        for (int quiet = 0, i = 0; quiet < 60 * 10 && i < 60 * 60; ++i) {
            const AllocationCounter::Snapshot before = AllocationCounter::Now();
            engine.Tick(Dt);
            quiet = AllocationCounter::Since(before).blocks == 0 ? quiet + 1 : 0;
        }
    }
    ~Horde() { Updater::Clear(); }
};

std::map<int, double>& FrameSeconds() {
    static std::map<int, double> seconds;
    return seconds;
}

// Writes one byte per cache line of a buffer larger than the last-level cache.
void SweepCaches() {
    static std::vector<uint8_t> buffer(64u << 20);
    static uint8_t value = 0;
    ++value;
    for (size_t i = 0; i < buffer.size(); i += 64) buffer[i] = value;
    benchmark::DoNotOptimize(buffer.data());
}

void RunHorde(benchmark::State& state, bool cold) {
    const int zombies = static_cast<int>(state.range(0));
    Horde horde(zombies);
    auto* manager = horde.scene->FindFirst<EnemyManager>();
    const int killsBefore = manager->KillsCount();
    long long frames = 0;
    double seconds = 0.0;
    const AllocationCounter::Snapshot allocationsBefore = AllocationCounter::Now();
    uint64_t sweepAllocations = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            const AllocationCounter::Snapshot beforeSweep = AllocationCounter::Now();
            SweepCaches();
            sweepAllocations += AllocationCounter::Since(beforeSweep).blocks;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        horde.engine.Tick(Dt);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    const auto allocations = AllocationCounter::Since(allocationsBefore).blocks - sweepAllocations;
    const double perFrame = seconds / static_cast<double>(frames);
    if (!cold) FrameSeconds()[zombies] = perFrame;
    state.counters["ms_per_frame"] = perFrame * 1e3;
    state.counters["us_per_zombie_frame"] = perFrame * 1e6 / zombies;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["alive"] = manager->AliveEnemiesCount();
    state.counters["boarding"] = manager->AttackTrainCount();
    state.counters["kills_per_s"] = (manager->KillsCount() - killsBefore) / (frames * Dt);
    if (!cold && zombies == 10000 && FrameSeconds().count(1000))
        state.counters["slope_us_per_zombie_1k_10k"] = (perFrame - FrameSeconds()[1000]) * 1e6 / 9000.0;
}

void BM_Horde(benchmark::State& state) { RunHorde(state, false); }
void BM_HordeCold(benchmark::State& state) { RunHorde(state, true); }
BENCHMARK(BM_Horde)->Arg(100)->Arg(1000)->Arg(3000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HordeCold)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace
