#include "app/WindowedRun.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/scenario/ScenarioRun.h"
#include "app/DebugOverlay.h"
#include "app/GameWindow.h"
#include "app/HeadlessRun.h"
#include "app/SaveDirectory.h"
#include "app/SdlHaptics.h"
#include "app/SdlInput.h"
#include "app/SdlUrlOpener.h"
#include "app/StartScene.h"
#include "app/render/SceneRenderer.h"
#include "app/render/Screenshot.h"
#include "app/render/UiPainter.h"
#include "platform/Engine.h"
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

// Haptics and the browser through SDL while the window lives (released before SDL shuts down).
struct DesktopServices {
    DesktopServices() {
        Haptics::Install(std::make_unique<SdlHaptics>());
        Browser::Install(std::make_unique<SdlUrlOpener>());
    }
    ~DesktopServices() {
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

}  // namespace

int RunWindowed(const PlayOptions& o) {
    const bool offline = !o.screenshot.empty() || o.benchFrames > 0;
    if (!GameWindow::DisplayAvailable()) {
        if (offline) {
            std::fprintf(stderr, "ironhaul: --screenshot and --bench-frames need a display (DISPLAY is not set); "
                                 "run under xvfb-run\n");
            return 1;
        }
        std::printf("ironhaul: no display available (DISPLAY is not set); playing level 1 headless on a scratch save "
                    "instead.\n");
        HeadlessOptions h;
        h.common = o.common;
        h.scriptPath = std::string(IRONHAUL_CONTENT_DIR) + "/scenarios/autoplay.scn";
        h.narrate = true;
        h.scratchSave = o.common.saveDir.empty();
        return RunHeadless(h);
    }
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
    SdlInput input;
    InputDevices& devices = InputDevices::Current();
    input.Start(devices);
    ScreenSettingsApplier settings(renderer);
    int w = 0, h = 0;
    window.DrawableSize(w, h);
    Screen::SetSize(w, h);
    Camera::SetScreenSize(w, h);
    try {
        engine.SetBuildList(BuildList::Create());
    } catch (const BuildListError& e) {
        std::fprintf(stderr, "ironhaul: %s\n", e.what());
        return 1;
    }
    if (!StartScene(engine, o.scene, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 2;
    }

    ScenarioPlayback playback;
    if (!o.script.empty() && !playback.Load(o.script, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 2;
    }
    DebugOverlay overlay;
    if (o.overlay) overlay.Show();
    FrameStats last;
    std::vector<double> frameTimes, prepareTimes, tickTimes;
    const int warmup = 10;
    const int totalFrames = !o.screenshot.empty() ? std::max(o.frames, 1) : o.benchFrames > 0 ? o.benchFrames + warmup : -1;
    auto previous = Clock::now();
    double lastFrameMs = 0.0;
    bool running = true;
    int exitCode = 0;
    for (int frame = 1; running; ++frame) {
        const auto frameStart = Clock::now();
        const WindowGeometry geometry = WindowGeometry::Of(window.sdl());
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            ImGui_ImplSDL2_ProcessEvent(&e);
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                if (e.key.keysym.sym == SDLK_ESCAPE) running = false;
                if (e.key.keysym.sym == SDLK_F1) overlay.Toggle();
            }
            // The overlay keeps the pointer while it is under it.
            const bool overlayHasPointer = overlay.visible() && ImGui::GetIO().WantCaptureMouse &&
                                           (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEWHEEL);
            if (!overlayHasPointer) input.Handle(e, geometry, devices);
        }
        window.DrawableSize(w, h);
        Screen::SetSize(w, h);
        Camera::SetScreenSize(w, h);
        settings.Apply(ScreenSettings::Current());

        // Screenshots step a fixed 1/60 s so the same frame count shows the same picture.
        const float dt = !o.screenshot.empty() ? 1.f / DefaultFrameRate : static_cast<float>(Ms(frameStart - previous) / 1000.0);
        previous = frameStart;
        playback.BeforeFrame();
        const auto tickStart = Clock::now();
        engine.Tick(dt);  // the engine clamps long frames
        const double tickMs = Ms(Clock::now() - tickStart);
        playback.AfterFrame();
        if (playback.Failed()) {
            std::fprintf(stderr, "scenario failed: %s\n", playback.failure().c_str());
            exitCode = 1;
            running = false;
        }

        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        if (Scene* scene = engine.scene()) painter.Paint(*scene, *ImGui::GetBackgroundDrawList(), static_cast<float>(h));
        overlay.Draw(engine, last, lastFrameMs);
        ImGui::Render();
        renderer.Prepare(engine.scene(), w, h, Time::time());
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
        if (o.benchFrames > 0 && frame > warmup) {
            frameTimes.push_back(lastFrameMs);
            prepareTimes.push_back(last.prepareMs);
            tickTimes.push_back(tickMs);
        }
        if (final) running = false;
        // Cap the frame rate when the display does not pace the loop.
        const double budget = 1000.0 / settings.frameRate;
        if (running && !offline && lastFrameMs < budget - 0.5) SDL_Delay(static_cast<Uint32>(budget - lastFrameMs));
    }
    if (o.benchFrames > 0) {
        std::printf("ironhaul: bench %s at %dx%d over %d frames: median frame %.2f ms, median game tick %.3f ms, "
                    "median prepare %.3f ms, %d draw calls\n",
                    o.scene.c_str(), w, h, static_cast<int>(frameTimes.size()), Median(frameTimes), Median(tickTimes),
                    Median(prepareTimes), last.drawCalls());
    }
    return exitCode;
}
