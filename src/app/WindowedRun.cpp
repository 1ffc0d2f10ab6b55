#include "app/WindowedRun.h"

#include <SDL.h>
#include <time.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/bot/Autoplayer.h"
#include "app/replay/InputRecorder.h"
#include "app/scenario/DeviceScenarioInput.h"
#include "app/scenario/ScenarioRun.h"
#include "app/scenario/TouchScenarioInput.h"
#include "app/DebugOverlay.h"
#include "app/GameHost.h"
#include "app/GameWindow.h"
#include "app/ContentPreflight.h"
#include "app/HeadlessRun.h"
#include "app/SaveDirectory.h"
#include "app/audio/SdlAudio.h"
#include "app/SdlHaptics.h"
#include "app/SdlUrlOpener.h"
#include "app/StartScene.h"
#include "app/render/SceneRenderer.h"
#include "app/render/Screenshot.h"
#include "app/render/UiPainter.h"
#include "platform/Engine.h"
#include "platform/EventStream.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/ScreenSettings.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/input/InputDevices.h"
#include "scenes/BuildList.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int DefaultFrameRate = 60;
constexpr int ShadowMapTexels = 1024;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time in ms of this thread or of the whole process (the rasteriser's threads included): on a
// busy machine the wall clock of a frame says more about the neighbours than about the frame.
double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

void PrintFrameLine(int frame, const FrameStats& s, const FrameData& f) {
    std::fprintf(stderr,
                 "ironhaul: frame %d: %d draw calls (%d scene, %d ui), %d mesh instances, %d bodies, %d quads, "
                 "prepare %.2f ms\n",
                 frame, s.drawCalls(), s.render.drawCalls, s.uiDrawCalls, s.render.instances, f.bodies, s.render.quads,
                 s.prepareMs);
}

// Haptics, the browser and sound through SDL while the window lives (released before SDL shuts
// down). Without an audio device the game stays silent.
struct DesktopServices {
    DesktopServices() {
        Haptics::Install(std::make_unique<SdlHaptics>());
        Browser::Install(std::make_unique<SdlUrlOpener>());
        std::string error;
        if (auto audio = SdlAudio::Open(std::string(IRONHAUL_CONTENT_DIR) + "/sounds", error))
            Audio::Install(std::move(audio));
        else
            std::fprintf(stderr, "ironhaul: no sound: %s\n", error.c_str());
    }
    ~DesktopServices() {
        Audio::Reset();
        Audio::Install(nullptr);
        Haptics::Install(nullptr);
        Browser::Install(nullptr);
    }
};

class ImGuiSession {
public:
    explicit ImGuiSession(GameWindow& w) {
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;  // nothing written next to the binary
        ImGui::StyleColorsDark();
        ImGui_ImplSDL2_InitForOpenGL(w.sdl(), w.context());
    }
    ~ImGuiSession() {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
};

// Applies what game code asked of the screen: screensaver, shadows, frame cap.
class ScreenSettingsApplier {
public:
    explicit ScreenSettingsApplier(SceneRenderer& renderer) : _renderer(renderer) {}
    void Apply(const ScreenSettings& s) {
        if (s.revision() == _revision) return;
        _revision = s.revision();
        if (s.sleepTimeout() == ScreenSettings::NeverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
        _renderer.SetShadows(s.shadows() == ShadowQuality::Disable ? 0 : ShadowMapTexels, s.shadows() == ShadowQuality::All);
        frameRate = s.targetFrameRate() > 0 ? s.targetFrameRate() : DefaultFrameRate;
    }
    int frameRate = DefaultFrameRate;

private:
    SceneRenderer& _renderer;
    uint64_t _revision = ~0ull;
};

// Hands the frame's SDL events to the overlay and the host; true when the player asked to quit.
bool PollEvents(GameWindow& window, GameHost& host, DebugOverlay& overlay) {
    const WindowGeometry geometry = WindowGeometry::Of(window.sdl());
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            if (e.key.keysym.sym == SDLK_ESCAPE) quit = true;
            if (e.key.keysym.sym == SDLK_F1) overlay.Toggle();
        }
        // The overlay keeps the pointer while it is under it.
        const bool overlayHasPointer = overlay.visible() && ImGui::GetIO().WantCaptureMouse &&
                                       (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEWHEEL);
        host.Handle(e, geometry, !overlayHasPointer);
    }
    return quit;
}
}  // namespace

int RunWindowed(const PlayOptions& o) {
    const bool offline = !o.screenshot.empty() || o.benchFrames > 0;
    if (!GameWindow::DisplayAvailable()) {
        if (offline || o.scene != "0") {
            std::fprintf(stderr, "ironhaul: %s a display (DISPLAY is not set); run under xvfb-run, or use "
                                 "'ironhaul sim' for a headless run\n",
                         offline ? "--screenshot and --bench-frames need" : "--scene needs");
            return 2;
        }
        HeadlessOptions h;
        h.common = o.common;
        h.autoplay = true;
        h.policy = o.policy;
        h.recordPath = o.record;
        h.narrate = true;
        // Without --save-dir the demo leaves the player's progress alone; with it, it plays that save.
        h.scratchSave = o.common.saveDir.empty();
        h.eventsPath = o.eventsPath;
        if (h.scratchSave)
            std::printf("ironhaul: no display available (DISPLAY is not set); playing level 1 headless on a scratch "
                        "save instead.\n");
        else
            std::printf("ironhaul: no display available (DISPLAY is not set); playing the saved level headless on the "
                        "save in %s instead (what it buys and wins is kept).\n",
                        o.common.saveDir.c_str());
        return RunHeadless(h);
    }
    if (!ContentPreflight::Passes()) return ContentPreflight::RefusedStatus;
    if (!o.eventsPath.empty() && !EventStream::Open(o.eventsPath)) return 1;
    // Closed on every way out, so the last lines reach the file.
    struct EventsCloser {
        ~EventsCloser() { EventStream::Close(); }
    } eventsCloser;
    GameWindow window;
    WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = o.fullscreen;
    wo.vsync = o.benchFrames == 0;
    std::string error;
    if (!window.Open(wo, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 1;
    }
    ImGuiSession imgui(window);
    SceneRenderer renderer;
    if (!renderer.Init(IRONHAUL_CONTENT_DIR, error)) {
        std::fprintf(stderr, "ironhaul: renderer: %s\n", error.c_str());
        return 1;
    }
    UiPainter painter(renderer.textures(), renderer.uiFont(), renderer.boldFont());

    Random::InitState(o.common.seed);
    InstallPlayerPrefs(o.common);
    DesktopServices desktopServices;
    Engine engine;
    InputDevices& devices = InputDevices::Current();
    GameHost host(engine, devices);
    host.input().Start(devices);
    Screen::SetSafeAreaInsets(o.safeArea);
    ScreenSettingsApplier settings(renderer);
    int w = 0, h = 0;
    window.DrawableSize(w, h);
    Screen::SetSize(w, h);
    Camera::SetScreenSize(w, h);
    try {
        engine.SetBuildList(BuildList::Create());
    } catch (const BuildListError& e) {
        std::fprintf(stderr, "ironhaul: %s\n", e.what());
        return ContentPreflight::RefusedStatus;
    }
    InputRecorder recorder;
    if (!o.record.empty() && !recorder.Open(o.record, {o.common.seed, {}, o.scene, w, h, {}}, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 1;
    }
    if (!StartScene(engine, o.scene, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 2;
    }

    ScenarioPlayback playback(o.touch ? std::make_unique<TouchScenarioInput>(host) : nullptr);
    if (!o.script.empty() && !playback.Load(o.script, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 2;
    }
    DeviceScenarioInput botInput;
    std::unique_ptr<Autoplayer> bot;
    if (o.autoplay) bot = std::make_unique<Autoplayer>(BotPolicyFromName(o.policy).value_or(BotPolicy::Greedy), botInput);
    DebugOverlay overlay;
    if (o.overlay) overlay.Show();
    FrameStats last;
    std::vector<double> frameTimes, simulationTimes, prepareTimes, mainCpuTimes, processCpuTimes;
    const int warmup = 10;
    const int totalFrames = !o.screenshot.empty() ? std::max(o.frames, 1) : o.benchFrames > 0 ? o.benchFrames + warmup : -1;
    auto previous = Clock::now();
    double lastFrameMs = 0.0;
    FrameTimes lastTimes;
    bool running = true;
    int exitCode = 0;
    for (int frame = 1; running; ++frame) {
        const auto frameStart = Clock::now();
        const double mainCpuStart = CpuMs(CLOCK_THREAD_CPUTIME_ID), processCpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        if (PollEvents(window, host, overlay)) running = false;
        if (host.lifecycle().quitRequested()) running = false;
        if (host.lifecycle().hidden() && !offline) {
            // In the background: nothing to draw on, nothing to run; wait for the way back.
            SDL_WaitEventTimeout(nullptr, 100);
            previous = Clock::now();
            continue;
        }
        window.DrawableSize(w, h);
        Screen::SetSize(w, h);
        Camera::SetScreenSize(w, h);
        settings.Apply(ScreenSettings::Current());

        // Screenshots step a fixed 1/60 s so the same frame count shows the same picture.
        const float dt = !o.screenshot.empty() ? 1.f / DefaultFrameRate : static_cast<float>(Ms(frameStart - previous) / 1000.0);
        previous = frameStart;
        double simulationMs = 0.0;
        // While paused (unfocused) the frozen frame is still drawn; the scenario and the bot wait with the game.
        if (!host.lifecycle().paused()) {
            playback.BeforeFrame();
            if (bot) bot->BeforeFrame();
            if (recorder.open()) recorder.BeforeTick(dt);
            const auto tickStart = Clock::now();
            host.Step(dt);  // the engine clamps long frames
            simulationMs = Ms(Clock::now() - tickStart);
            if (recorder.open()) recorder.AfterTick(engine);
            if (bot) bot->AfterFrame();
            playback.AfterFrame();
        }
        if (playback.Failed()) {
            std::fprintf(stderr, "scenario failed: %s\n", playback.failure().c_str());
            exitCode = 1;
            running = false;
        }

        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        if (Scene* scene = engine.scene()) painter.Paint(*scene, *ImGui::GetBackgroundDrawList(), static_cast<float>(h));
        overlay.Draw(engine, last, lastTimes);
        ImGui::Render();
        renderer.Prepare(engine.scene(), w, h, Time::time());
        const auto drawStart = Clock::now();
        last = renderer.Draw(ImGui::GetDrawData());

        // With a scenario, a screenshot shows the frame the scenario ends (--frames is then a cap).
        const bool scripted = !o.script.empty() && !o.screenshot.empty();
        const bool final = scripted ? playback.Finished() || frame >= std::max(totalFrames, 60 * 600)
                                    : totalFrames > 0 && frame >= totalFrames;
        if (final && !o.screenshot.empty()) {
            if (!Screenshot::Write(o.screenshot, w, h, error)) {
                std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
                exitCode = 1;
            } else {
                std::fprintf(stderr, "ironhaul: screenshot %s (%dx%d)\n", o.screenshot.c_str(), w, h);
            }
            PrintFrameLine(frame, last, renderer.frame());
        }
        window.Swap();
        if (o.benchFrames > 0) glFinish();  // count the whole frame, not just its submission
        const auto frameEnd = Clock::now();
        lastFrameMs = Ms(frameEnd - frameStart);
        lastTimes = {lastFrameMs, simulationMs, last.prepareMs, Ms(frameEnd - drawStart)};
        if (o.benchFrames > 0 && frame > warmup) {
            frameTimes.push_back(lastFrameMs);
            simulationTimes.push_back(simulationMs);
            prepareTimes.push_back(last.prepareMs);
            mainCpuTimes.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - mainCpuStart);
            processCpuTimes.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processCpuStart);
        }
        if (final) running = false;
        // Cap the frame rate when the display does not pace the loop.
        const double budget = 1000.0 / settings.frameRate;
        if (running && !offline && lastFrameMs < budget - 0.5) SDL_Delay(static_cast<Uint32>(budget - lastFrameMs));
    }
    if (o.listObjects) PrintObjects(engine);
    if (recorder.open()) std::printf("state_hash %s (recorded in %s)\n", recorder.Finish(engine).c_str(), o.record.c_str());
    if (o.benchFrames > 0) {
        std::printf("ironhaul: bench %s at %dx%d over %d frames: median frame %.2f ms, median game tick %.3f ms, "
                    "median prepare %.3f ms, %d draw calls; "
                    "CPU per frame: main thread %.2f ms, all threads %.2f ms\n",
                    o.scene.c_str(), w, h, static_cast<int>(frameTimes.size()), Median(frameTimes), Median(simulationTimes), Median(prepareTimes),
                    last.drawCalls(), Median(mainCpuTimes), Median(processCpuTimes));
    }
    return exitCode;
}
