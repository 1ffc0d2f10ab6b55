// Animation and effects costs per frame: sampling 1,000 baked mesh-animation players (goal well under
// 0.5 ms), simulating 5,000 particles (goal under 0.5 ms), stepping 100 animators.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/Scene.h"
#include "platform/animation/Animator.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "platform/particles/ParticleSystem.h"

namespace {
constexpr float kDt = 1.f / 60.f;

// Every player shares the one loaded body, so the cost measured is that of advancing separate
// playback states over common data. Scene and players are built before the loop and stay out of
// the timing.
void BM_SampleMeshPlayers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene("Bench");
    auto body = MeshBody::Load("zombie");
    // Checked before the body is used by the players and by the parts counter. SkipWithError marks
    // the run as failed, and the return keeps it from entering the timed loop.
    if (!body) {
        state.SkipWithError("content/animation/bodies/zombie.json did not load");
        return;
    }
    const char* clips[] = {"Run", "Attack", "Idle", "Jump", "Death"};
    std::vector<MeshAnimationPlayer*> players;
    for (int i = 0; i < count; ++i) {
        auto* p = scene.CreateObject("Zombie")->AddComponent<MeshAnimationPlayer>();
        p->SetBody(body);
        // Spreads the players over clips and start values so they don't all sample the same pose.
        // Player 98 gets clips[3], "Jump", with 1/97. As 5 and 97 share no factor, a pair of clip
        // and value repeats only after 485 players.
        p->Play(clips[i % 5], static_cast<float>(i % 97) / 97.f);
        players.push_back(p);
    }
    for (auto _ : state) {
        for (MeshAnimationPlayer* p : players) p->Advance(kDt);
        // Keeps the compiler from treating the sampled pose as unused. back() needs at least one
        // player, so the benchmark argument must be 1 or more.
        benchmark::DoNotOptimize(players.back()->pose().data());
    }
    state.counters["players"] = count;
    state.counters["parts"] = static_cast<double>(body->rig->parts.size());
}
BENCHMARK(BM_SampleMeshPlayers)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SimulateParticles(benchmark::State& state) {
    const int systems = static_cast<int>(state.range(0));
    // Splits one fixed load over the systems, so the two runs differ only in overhead per system:
    // 1 system of 5,000 or 50 of 100. The division drops a remainder (3 systems would hold 1,666
    // each, 4,998 in all), which is why the counter reports the product.
    const int perSystem = 5000 / systems;
    Scene scene("Bench");
    std::vector<ParticleSystem*> effects;
    for (int s = 0; s < systems; ++s) {
        auto* ps = scene.CreateObject("Effect")->AddComponent<ParticleSystem>();
        ps->maxParticles = perSystem;
        ps->startLifetime = {1e9f, 1e9f};  // nobody dies: the count stays at 5,000
        ps->gravityModifier = 1.f;
        // All particles are emitted before timing starts, so the loop pays for simulation alone.
        ps->Emit(perSystem);
        effects.push_back(ps);
    }
    for (auto _ : state) {
        for (ParticleSystem* ps : effects) ps->Simulate(kDt);
        benchmark::DoNotOptimize(effects.back()->positions().data());
    }
    state.counters["particles"] = systems * perSystem;
}
BENCHMARK(BM_SimulateParticles)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_StepAnimators(benchmark::State& state) {
    Scene scene("Bench");
    auto controller = AnimatorController::Load("player");
    if (!controller) {
        state.SkipWithError("content/animation/player.json did not load");
        return;
    }
    std::vector<Animator*> animators;
    for (int i = 0; i < 100; ++i) {
        auto* a = scene.CreateObject("Player")->AddComponent<Animator>();
        a->SetController(controller);
        // Alternates the parameter between 0 and 1, so 50 animators run with each value and the
        // controller is not measured with a single input.
        a->SetFloat("Speed", static_cast<float>(i % 2));
        animators.push_back(a);
    }
    for (auto _ : state)
        for (Animator* a : animators) a->Step(kDt);
    state.counters["animators"] = 100;
}
BENCHMARK(BM_StepAnimators)->Unit(benchmark::kMicrosecond);
}  // namespace
