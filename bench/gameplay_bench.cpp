// Gameplay costs a crowded defence drive pays every frame or every hit: health bars of many
// damageables ticked by the updater, hits on them, and jump-point requests of boarding zombies.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "combat/HealthBar.h"
#include "combat/HealthManager.h"
#include "core/GameStatesManager.h"
#include "core/Updater.h"
#include "platform/Engine.h"
#include "platform/SceneBuild.h"
#include "platform/camera/Camera.h"
#include "platform/render/HealthBarRenderer.h"
#include "train/TrainJumpPoint.h"
#include "train/TrainJumpPoints.h"
#include "util/View.h"

namespace {
constexpr int kDamageables = 1000;

struct Crowd {
    Engine engine;
    Scene* scene;
    std::vector<HealthManager*> health;
    Crowd() {
        scene = &engine.SetScene(std::make_unique<Scene>("Bench", 0));
        SceneBuild build(*scene);
        auto* cam = scene->CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 12, -15});
        cam->AddComponent<Camera>();
        for (int i = 0; i < kDamageables; ++i) {
            auto* go = scene->CreateObject("Zombie");
            go->transform().SetPosition({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)});
            auto* h = go->AddComponent<HealthManager>();
            auto* bar = scene->CreateObject("Bar", &go->transform());
            bar->AddComponent<View>();
            auto* hb = bar->AddComponent<HealthBar>();
            hb->_fill = bar->AddComponent<HealthBarRenderer>();
            hb->_view = bar->GetComponent<View>();
            health.push_back(h);
        }
        build.Close();
        for (auto* h : health) h->SetHealth(1e9f);
    }
};

// One updater pass over 1000 health components with bars (each bar turns to face the camera).
void BM_HealthBarsTick(benchmark::State& state) {
    Crowd c;
    for (auto _ : state) Updater::Tick(1.f / 60.f);
    state.counters["per_damageable"] =
        benchmark::Counter(kDamageables, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Updater::Clear();
}
BENCHMARK(BM_HealthBarsTick);

// One hit with four listeners attached.
void BM_TakeDamage(benchmark::State& state) {
    Crowd c;
    HealthManager* h = c.health.front();
    float seen = 0;
    h->OnTakeDamage.Add([&](float d) { seen += d; });
    h->OnTakeDamageNormal.Add([&](float d, Vec3) { seen += d; });
    h->OnUpdateHealth.Add([&] { seen += 1; });
    h->OnDeath.Add([&] { seen += 1; });
    for (auto _ : state) h->TakeDamage(1.f, Vec3(0, 0, 1));
    benchmark::DoNotOptimize(seen);
    Updater::Clear();
}
BENCHMARK(BM_TakeDamage);

// A zombie asking for a jump point on its side among 8 available ones.
void BM_GetJumpPointBySide(benchmark::State& state) {
    Engine engine;
    Scene& s = engine.SetScene(std::make_unique<Scene>("Bench", 0));
    GameStatesManager::Initialize();
    SceneBuild build(s);
    auto* train = s.CreateObject("Train");
    auto* points = train->AddComponent<TrainJumpPoints>();
    auto* group = s.CreateObject("Jumps", &train->transform());
    for (int i = 0; i < 8; ++i) {
        auto* jp = s.CreateObject("Jump", &group->transform());
        jp->transform().SetLocalPosition({i % 2 ? 2.2f : -2.2f, 1.5f, -static_cast<float>(i)});
        points->_jumpPoints.push_back(jp->AddComponent<TrainJumpPoint>());
    }
    build.Close();
    points->OnStartState(GameProgressionState::Defence);
    float x = 5.f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(points->GetJumpPoint(Vec3(x, 0, -20)));
        x = -x;
    }
}
BENCHMARK(BM_GetJumpPointBySide);
}  // namespace
