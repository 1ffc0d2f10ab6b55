// Renderer costs on the 1,000-zombie test scene.
//   BM_PrepareFrame/N  CPU time turning the scene into batched frame data (no GL), N zombies
//                      (per_body: the same divided by the posed bodies; the engine tick alone is
//                      BM_ZombieSceneFrame in frame_bench.cpp)
//   BM_Frame/N/S       a whole frame (S: shadows 0 off, 1 hard, 2 soft) under X (engine tick, prepare, GL draw, swap, glFinish) in a hidden
//                      540x960 window; without DISPLAY an Xvfb server is started when one is installed
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true for medians.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/content/ContentFiles.h"
#include "app/GameWindow.h"
#include "app/TestScenes.h"
#include "app/render/FrameBuilder.h"
#include "app/render/SceneCamera.h"
#include "app/render/SceneRenderer.h"
#include "platform/Engine.h"
#include "platform/SceneBuild.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"

namespace {
constexpr int Width = 540, Height = 960;

std::unique_ptr<Engine> ZombieEngine(int zombies) {
    Random::InitState(1);
    auto engine = std::make_unique<Engine>();
    Scene& s = engine->SetScene(std::make_unique<Scene>("zombies", -1));
    {
        SceneBuild build(s);
        TestScenes::BuildZombieScene(s, zombies);
    }
    engine->Tick(1.f / 60.f);  // first poses
    return engine;
}

void BM_PrepareFrame(benchmark::State& state) {
    auto engine = ZombieEngine(static_cast<int>(state.range(0)));
    ImFontAtlas atlas;
    ImFont* font = atlas.AddFontDefault();
    unsigned char* px;
    int w, h;
    atlas.GetTexDataAsRGBA32(&px, &w, &h);
    FrameBuilder builder(font, nullptr);
    FrameData frame;
    const CameraView camera = SceneCamera::ViewOf(engine->scene(), Width, Height);
    for (auto _ : state) {
        builder.Build(*engine->scene(), camera, 0.f, frame);
        benchmark::DoNotOptimize(frame.instances.data());
    }
    state.counters["instances"] = static_cast<double>(frame.instances.size());
    state.counters["batches"] = static_cast<double>(frame.opaque.size() + frame.transparent.size());
    state.counters["per_body"] = benchmark::Counter(static_cast<double>(std::max(frame.bodies, 1)),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrepareFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);


// An Xvfb server of our own when there is no display; stopped at exit.
class OwnXvfb {
public:
    static bool Ensure(std::string& why) {
        if (std::getenv("DISPLAY")) return true;
        static OwnXvfb server;
        if (!server._pid) why = "no DISPLAY and Xvfb could not be started";
        return server._pid != 0;
    }
    ~OwnXvfb() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }

private:
    OwnXvfb() {
        for (int display = 90 + getpid() % 50; display < 200 && !_pid; ++display) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
            if (std::filesystem::exists(socket)) continue;
            const pid_t pid = fork();
            if (pid == 0) {
                const std::string name = ":" + std::to_string(display);
                execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr);
                _exit(127);
            }
            for (int i = 0; i < 100 && pid > 0; ++i) {
                if (std::filesystem::exists(socket)) {
                    _pid = pid;
                    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
                    return;
                }
                if (waitpid(pid, nullptr, WNOHANG) == pid) break;  // it gave up (display taken, no binary)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }
    pid_t _pid = 0;
};

void BM_Frame(benchmark::State& state) {
    std::string why;
    if (!OwnXvfb::Ensure(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    GameWindow window;
    WindowOptions options;
    options.width = Width;
    options.height = Height;
    options.hidden = true;
    options.vsync = false;
    if (!window.Open(options, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    ImGui::CreateContext();
    {
        SceneRenderer renderer;
        if (!renderer.Init(ContentFiles::Root(), why)) {
            state.SkipWithError(why.c_str());
            ImGui::DestroyContext();
            return;
        }
        // shadows: 0 off, 1 hard, 2 soft (the game's default)
        renderer.SetShadows(state.range(1) == 0 ? 0 : 1024, state.range(1) == 2);
        auto engine = ZombieEngine(static_cast<int>(state.range(0)));
        int w = 0, h = 0;
        window.DrawableSize(w, h);
        Screen::SetSize(w, h);
        Camera::SetScreenSize(w, h);
        FrameStats stats;
        for (auto _ : state) {
            engine->Tick(1.f / 60.f);
            renderer.Prepare(engine->scene(), w, h, Time::time());
            stats = renderer.Draw(nullptr);
            window.Swap();
            glFinish();
        }
        state.counters["draw_calls"] = stats.drawCalls();
        state.counters["prepare_ms"] = stats.prepareMs;
    }
    ImGui::DestroyContext();
}
BENCHMARK(BM_Frame)->ArgNames({"zombies", "shadows"})->Args({10, 2})->Args({1000, 2})->Args({1000, 1})->Args({1000, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
}  // namespace
