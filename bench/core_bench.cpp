// Core runtime costs: the frame updater, routine resumes and signal firing.
// Each benchmark reports time_per_entry: one updater call, one routine resume or check, one handler.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/Signal.h"
#include "core/Updater.h"
#include "core/signals/EnablePlayerUpgradeGUI.h"
#include "core/signals/OnUpdateMoney.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {
// The library multiplies entries by the iterations, divides by the elapsed time and inverts the
// result, giving seconds per entry. With 10,000 entries, 1,000 iterations in 0.5 s give 0.5 /
// 10,000,000 = 50 ns. Entries must be the count for one iteration, not for the whole run.
void PerEntry(benchmark::State& state, int64_t entries) {
    state.counters["time_per_entry"] = benchmark::Counter(
        static_cast<double>(entries), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

class Ticked : public IUpdater {
public:
    float total = 0;
    void GlobalUpdate(float deltaTime) override { total += deltaTime; }
};
// Does the same work as Ticked but is also a Component, so the gap between the two updater
// benchmarks shows what component handling adds.
class TickedComponent : public Component, public IUpdater {
public:
    float total = 0;
    void GlobalUpdate(float deltaTime) override { total += deltaTime; }
};

constexpr int kUpdaters = 10000;

void BM_UpdaterTick(benchmark::State& state) {
    // Sized in full before any address is taken: growing the vector later would move the elements
    // and leave the updater with dangling pointers.
    std::vector<Ticked> updaters(kUpdaters);
    // The updater is shared by the whole process, so entries left by another benchmark would be
    // ticked and timed here too.
    Updater::Clear();
    for (auto& u : updaters) Updater::Add(&u);
    for (auto _ : state) Updater::Tick(1.f / 60.f);
    benchmark::DoNotOptimize(updaters.back().total);
    // Must come before the vector is destroyed, as the updater was given the addresses of its
    // elements.
    Updater::Clear();
    PerEntry(state, kUpdaters);
}
BENCHMARK(BM_UpdaterTick);

// Components, as in the game: each call also checks that the component still exists.
void BM_UpdaterTickComponents(benchmark::State& state) {
    Scene scene("Bench");
    std::vector<TickedComponent*> updaters;
    for (int i = 0; i < kUpdaters; ++i) updaters.push_back(scene.CreateObject("U")->AddComponent<TickedComponent>());
    Updater::Clear();
    for (auto* u : updaters) Updater::Add(u);
    for (auto _ : state) Updater::Tick(1.f / 60.f);
    benchmark::DoNotOptimize(updaters.back()->total);
    // Unregisters the components while the scene that holds them still exists.
    Updater::Clear();
    PerEntry(state, kUpdaters);
}
BENCHMARK(BM_UpdaterTickComponents);

constexpr int kRoutines = 10000;

// The coroutine keeps a reference to the caller's counter, not a copy, so the routine must be
// stopped before that variable goes out of scope.
Routine EveryFrame(int& counter) {
    for (;;) {
        co_await Wait::NextFrame();
        ++counter;
    }
}
Routine Sleeping() {
    // 1e9 seconds is over 31 years, so the wait can't end during a run and each pass measures only
    // the check.
    for (;;) co_await Wait::Seconds(1e9f);
}

// 10,000 routines waiting one frame, all resumed by each pass.
void BM_RoutineResume(benchmark::State& state) {
    RoutineScheduler::StopAll();
    int counter = 0;
    int64_t frame = 1;
    TimeOverride::SetFrame(frame);
    for (int i = 0; i < kRoutines; ++i) RoutineScheduler::Start(EveryFrame(counter), nullptr);
    for (auto _ : state) {
        // No engine runs here, so the frame number is moved on by hand before each pass. Waits for
        // the next frame depend on it.
        TimeOverride::SetFrame(++frame);
        RoutineScheduler::ResumeAll();
    }
    benchmark::DoNotOptimize(counter);
    // Ends the endless routines before counter, which they refer to, is gone, and leaves the
    // shared scheduler empty for the next benchmark.
    RoutineScheduler::StopAll();
    PerEntry(state, kRoutines);
}
BENCHMARK(BM_RoutineResume);

// 10,000 routines whose wait is not over: the cost of checking them each frame.
void BM_RoutinePollWaiting(benchmark::State& state) {
    RoutineScheduler::StopAll();
    int64_t frame = 1;
    TimeOverride::SetFrame(frame);
    for (int i = 0; i < kRoutines; ++i) RoutineScheduler::Start(Sleeping(), nullptr);
    for (auto _ : state) {
        TimeOverride::SetFrame(++frame);
        RoutineScheduler::ResumeAll();
    }
    RoutineScheduler::StopAll();
    PerEntry(state, kRoutines);
}
BENCHMARK(BM_RoutinePollWaiting);

// Each view declares two handlers, of which only Refresh takes the record fired below. Twenty
// views thus give 40 handlers, 20 of them called by one Fire.
class MoneyView : public Component, public SubSignal {
public:
    int refreshes = 0;
    void DeclareSignals(SignalHandlers& h) override {
        h.On(this, &MoneyView::Refresh);
        h.On(this, &MoneyView::Open);
    }
    void Refresh(const OnUpdateMoney&) { ++refreshes; }
    void Open(const EnablePlayerUpgradeGUI& d) { refreshes += d.Enable; }
};

// A level-sized bus: 40 handlers, half of them for the fired record.
void BM_SignalFire(benchmark::State& state) {
    Scene scene("Bench");
    std::vector<MoneyView*> views;
    for (int i = 0; i < 20; ++i) views.push_back(scene.CreateObject("View")->AddComponent<MoneyView>());
    // The views are created first, so they are already in the scene when the bus is set up from
    // it.
    Signal::Initialize(scene);
    Signal& bus = *Signal::Current();
    for (auto _ : state) bus.Fire(OnUpdateMoney{});
    benchmark::DoNotOptimize(views.back()->refreshes);
    PerEntry(state, static_cast<int64_t>(bus.Handlers().size()));
}
BENCHMARK(BM_SignalFire);
}  // namespace
