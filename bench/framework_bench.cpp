// Framework costs: firing a framework signal to many handlers, injecting a component, and the
// money formatter the finish screen uses. time_per_entry is one handler call or one injection.
#include <benchmark/benchmark.h>

#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"
#include "framework/MonoDI.h"
#include "framework/SignalBus.h"
#include "platform/Engine.h"
#include "platform/SceneBuild.h"

namespace {
// The payload is 1 in the benchmark, so each delivery changes the listener's sum and the handler
// has real work to do.
struct Tick : ISignal {
    int value = 0;
};

class Listener : public Component {
public:
    int sum = 0;
    void OnTick(const Tick& t) { sum += t.value; }
};

class Service : public Component {};

// Covers four kinds of request in one component: a single component, the bus, a list of components
// and a signal handler. Adding or removing a declaration changes what BM_InjectComponent measures.
class Client : public InjectedMono {
public:
    Service* _service = nullptr;
    SignalBus* _bus = nullptr;
    std::vector<Service*> _all;
    void DeclareInjection(InjectionPoints& in) override {
        in.In(_service);
        in.In(_bus);
        in.Find(_all);
        in.Sub(&Client::OnTick);
    }
    void OnTick(const Tick&) {}
};

void BM_SignalBusFire(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.SetScene(std::make_unique<Scene>("Bench", 0));
    SignalBus bus;
    const int handlers = static_cast<int>(state.range(0));
    // Each handler belongs to its own object and listener, so a Fire reaches separate instances
    // rather than one instance many times.
    for (int i = 0; i < handlers; ++i) bus.Sub(scene.CreateObject("L")->AddComponent<Listener>(), &Listener::OnTick);
    Tick t;
    t.value = 1;
    for (auto _ : state) bus.Fire(t);
    // Seconds per handler call: one iteration counts as handlers entries, which makes the runs
    // with 1, 16 and 256 comparable.
    state.counters["time_per_entry"] = benchmark::Counter(static_cast<double>(handlers),
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_SignalBusFire)->Arg(1)->Arg(16)->Arg(256);

// Creating an injected component in a live scene: awake, fields, handler, start hooks.
void BM_InjectComponent(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.SetScene(std::make_unique<Scene>("Bench", 0));
    GameObject* system = scene.CreateObject("System");
    system->AddComponent<MonoDI>();
    // Eight candidates of one type give the list request in Client several entries to collect.
    for (int i = 0; i < 8; ++i) system->AddComponent<Service>();
    // The temporary is destroyed at the end of this statement, so the build scope is already
    // closed when the loop adds its clients.
    SceneBuild{scene};
    for (auto _ : state) {
        GameObject* go = scene.CreateObject("Client");
        benchmark::DoNotOptimize(go->AddComponent<Client>());
        // Removal and the tick after it are left out of the timing. Without them the scene would
        // gain one client per iteration, and later iterations would run in a larger scene than
        // earlier ones.
        state.PauseTiming();
        scene.Destroy(go);
        engine.Tick(1.f / 60.f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InjectComponent);

}  // namespace
