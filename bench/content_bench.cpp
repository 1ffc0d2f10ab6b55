// Level loading: what a scene change costs before the first frame of a level (parse and validate
// the file, then build and awaken its objects), for the shortest and the longest level.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/content/ContentIssues.h"
#include "scenes/LevelBuilder.h"
#include "scenes/LevelParser.h"

namespace {
const char* LevelFile(int64_t index) { return index == 1 ? "levels/level_1.json" : "levels/level_5.json"; }

void BM_ParseLevel(benchmark::State& state) {
    for (auto _ : state) {
        ContentIssues issues;
        auto level = LevelParser::Load(LevelFile(state.range(0)), issues);
        benchmark::DoNotOptimize(level);
    }
}
BENCHMARK(BM_ParseLevel)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_BuildAndAwakenLevel(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    Engine engine;
    engine.SetBuildList({{"Level", [&](Scene& s) { BuildLevel(s, LevelFile(state.range(0))); }}});
    for (auto _ : state) engine.LoadSceneNow(0);
    state.counters["objects"] = static_cast<double>(engine.scene()->objectCount());
    Log::SetStderrEnabled(true);
}
BENCHMARK(BM_BuildAndAwakenLevel)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
}  // namespace
