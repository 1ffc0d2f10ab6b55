// Collision queries, the physics step with many moving colliders and the tween pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneBuild.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"

namespace {
constexpr int kColliders = 1000;
constexpr float kArea = 200.f;  // colliders spread over a square this wide (world units)

// Holds a scene whose build scope stays open from construction until Load. Benchmarks add their
// objects in between, call Load, and only then query or step. The build member is declared last so
// that, if still open, it is destroyed before the engine that owns the scene.
struct BenchScene {
    Engine engine;
    Scene* scene;
    std::optional<SceneBuild> build;
    BenchScene() {
        // A fixed seed repeats the same random sequence in each benchmark, whatever ran before it.
        Random::InitState(7);
        scene = &engine.SetScene(std::make_unique<Scene>("Bench", 0));
        build.emplace(*scene);
    }
    // Destroying the SceneBuild closes the scope. A second call does nothing, since the optional
    // is then empty.
    void Load() { build.reset(); }
    // With kArea at 200, x and z lie between -100 and 100, centred on the origin.
    static Vec3 RandomPoint(float y = 0.f) {
        return Vec3(Random::Range(-kArea / 2, kArea / 2), y, Random::Range(-kArea / 2, kArea / 2));
    }
    // A mix of shapes as a level holds them: boxes (props), capsules (characters), spheres.
    GameObject* AddCollider(int i, Vec3 at) {
        auto* go = scene->CreateObject("C" + std::to_string(i));
        go->transform().SetPosition(at);
        // The index picks the shape, so 1,000 colliders become 334 boxes, 333 capsules and 333
        // spheres.
        switch (i % 3) {
            case 0: go->AddComponent<BoxCollider>()->SetSize(Vec3(1.5f, 2.f, 1.5f)); break;
            case 1: go->AddComponent<CapsuleCollider>()->SetRadius(0.4f); break;
            default: go->AddComponent<SphereCollider>()->SetRadius(0.6f); break;
        }
        return go;
    }
};

void BM_Raycast1000Colliders(benchmark::State& state) {
    BenchScene b;
    for (int i = 0; i < kColliders; ++i) b.AddCollider(i, BenchScene::RandomPoint(1.f));
    b.Load();
    CollisionWorld& world = b.scene->Module<CollisionWorld>();
    std::vector<Ray> rays;
    // Rays are drawn before timing, so the loop doesn't pay for random numbers. They start at
    // height 1, where the colliders are centred, and run level, so they travel among the shapes
    // rather than over them.
    for (int i = 0; i < 256; ++i)
        rays.emplace_back(BenchScene::RandomPoint(1.f), Vec3(Random::Range(-1.f, 1.f), 0.f, Random::Range(-1.f, 1.f)));
    size_t n = 0;
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        // Cycles through the 256 rays, since a single ray would measure one lucky or unlucky path.
        // Raycast's result adds 1 for a hit, which makes hit_ratio the share of queries that
        // struck something within 30 units.
        hits += world.Raycast(rays[n++ % rays.size()], hit, 30.f);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast1000Colliders);

void BM_OverlapSphere1000Colliders(benchmark::State& state) {
    BenchScene b;
    for (int i = 0; i < kColliders; ++i) b.AddCollider(i, BenchScene::RandomPoint(1.f));
    b.Load();
    CollisionWorld& world = b.scene->Module<CollisionWorld>();
    std::vector<Vec3> centres;
    for (int i = 0; i < 256; ++i) centres.push_back(BenchScene::RandomPoint(1.f));
    std::vector<Collider*> found;
    size_t n = 0, total = 0;
    for (auto _ : state) {
        // clear keeps the vector's capacity, so once it has grown to the largest result, later
        // queries need not allocate for it.
        found.clear();
        total += world.OverlapSphere(centres[n++ % centres.size()], 4.f, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found_avg"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere1000Colliders);

// One physics step: 1,000 colliders move (every one of them, every step) inside one large trigger
// volume that holds them all, among 100 small triggers; the step syncs them and raises the events.
void BM_PhysicsStep1000Moving(benchmark::State& state) {
    BenchScene b;
    auto* finder = b.scene->CreateObject("Finder");
    auto* volume = finder->AddComponent<BoxCollider>();
    // The box reaches 10 units beyond the movers' area on each side. A mover passes the edge by
    // about 0.12 at most (speed 6 times 0.02 s) before turning back, so none leaves the volume.
    volume->SetSize(Vec3(kArea + 20.f, 20.f, kArea + 20.f));
    volume->SetTrigger(true);
    for (int i = 0; i < 100; ++i) {
        auto* zone = b.scene->CreateObject("Zone" + std::to_string(i));
        zone->transform().SetPosition(BenchScene::RandomPoint(1.f));
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetSize(Vec3(4.f, 2.f, 4.f));
        box->SetTrigger(true);
    }
    // Parallel to velocity: index i in both refers to the same collider, so they must be filled
    // together.
    std::vector<Transform*> movers;
    std::vector<Vec3> velocity;
    for (int i = 0; i < kColliders; ++i) {
        movers.push_back(&b.AddCollider(i, BenchScene::RandomPoint(1.f))->transform());
        velocity.emplace_back(Random::Range(-6.f, 6.f), 0.f, Random::Range(-6.f, 6.f));
    }
    b.Load();
    CollisionWorld& world = b.scene->Module<CollisionWorld>();
    const float dt = 0.02f;
    // An untimed step takes in the overlaps that exist from the start, so the loop measures the
    // running state and not the first meeting of 1,000 colliders with the volume.
    world.OnFixedStep(dt);
    for (auto _ : state) {
        for (size_t i = 0; i < movers.size(); ++i) {
            Vec3 p = movers[i]->position() + velocity[i] * dt;
            // Turns the mover round after it has crossed the edge. From x = 99.95 at speed 6 it
            // goes to 100.07, the sign flips, and the next step brings it back to 99.95. The
            // crossing position is still applied.
            if (std::abs(p.x) > kArea / 2) velocity[i].x = -velocity[i].x;
            if (std::abs(p.z) > kArea / 2) velocity[i].z = -velocity[i].z;
            movers[i]->SetPosition(p);
        }
        world.OnFixedStep(dt);
    }
    state.counters["trigger_pairs"] = world.triggerPairCount();
}
BENCHMARK(BM_PhysicsStep1000Moving)->Unit(benchmark::kMicrosecond);

void BM_Tweens1000(benchmark::State& state) {
    BenchScene b;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 1000; ++i) objects.push_back(b.scene->CreateObject("T" + std::to_string(i)));
    b.Load();
    std::vector<Tween> tweens;
    // Tweens start after Load, on objects of a finished scene. Three kinds are mixed evenly, and
    // the duration of 1e9 seconds keeps them all running however many iterations there are.
    for (int i = 0; i < 1000; ++i) {
        Transform& t = objects[i]->transform();
        switch (i % 3) {
            case 0: tweens.push_back(Tween::Jump(t, Vec3(5, 0, 5), 2.f, 1, 1e9f)); break;
            case 1: tweens.push_back(Tween::LocalMove(t, Vec3(3, 1, 0), 1e9f)); break;
            default: tweens.push_back(Tween::LocalRotate(t, Vec3(0, 90, 0), 1e9f)); break;
        }
        // An empty callback makes the pass include the cost of calling one for each tween.
        tweens.back().OnUpdate([] {});
    }
    TweenRunner& runner = b.scene->Module<TweenRunner>();
    // Calls the runner directly rather than through an engine tick, so physics, routines and
    // component passes stay out of the result.
    for (auto _ : state) runner.OnAfterRoutines(1.f / 60.f);
    state.counters["active"] = runner.activeCount();
}
BENCHMARK(BM_Tweens1000)->Unit(benchmark::kMicrosecond);
}  // namespace
