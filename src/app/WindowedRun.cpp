#include "app/WindowedRun.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/DebugOverlay.h"
#include "app/GameWindow.h"
#include "app/HeadlessRun.h"
#include "app/SaveDirectory.h"
#include "app/SdlHaptics.h"
#include "app/SdlUrlOpener.h"
#include "app/StartScene.h"
#include "app/render/SceneRenderer.h"
#include "app/render/Screenshot.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "scenes/BuildList.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr double TargetFrameSeconds = 1.0 / 60.0;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

void PrintFrameLine(int frame, const FrameStats& s, const FrameData& f) {
    std::fprintf(stderr, "ironhaul: frame %d: %d draw calls (%d scene, %d ui), %d mesh instances, %d bodies, %d quads, prepare %.2f ms\n",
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
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // nothing written next to the binary
        ImGui::StyleColorsDark();
        ImGui_ImplSDL2_InitForOpenGL(w.sdl(), w.context());
    }
    ~ImGuiSession() {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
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
        std::printf("ironhaul: no display available (DISPLAY is not set); running a short headless demo instead.\n");
        HeadlessOptions h;
        h.common = o.common;
        h.frames = 300;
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

    Random::InitState(o.common.seed);
    InstallPlayerPrefs(o.common);
    DesktopServices desktopServices;
    Engine engine;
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

    DebugOverlay overlay;
    FrameStats last;
    std::vector<double> frameTimes, prepareTimes;
    const int warmup = 10;
    const int totalFrames = !o.screenshot.empty() ? std::max(o.frames, 1) : o.benchFrames > 0 ? o.benchFrames + warmup : -1;
    auto previous = Clock::now();
    double lastFrameMs = 0.0;
    bool running = true;
    int exitCode = 0;
    for (int frame = 1; running; ++frame) {
        const auto frameStart = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            ImGui_ImplSDL2_ProcessEvent(&e);
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                if (e.key.keysym.sym == SDLK_ESCAPE) running = false;
                if (e.key.keysym.sym == SDLK_F1) overlay.Toggle();
            }
        }
        // Screenshots step a fixed 1/60 s so the same frame count shows the same picture.
        const float dt = !o.screenshot.empty() ? static_cast<float>(TargetFrameSeconds)
                                               : static_cast<float>(Ms(frameStart - previous) / 1000.0);
        previous = frameStart;
        engine.Tick(dt);

        int w = 0, h = 0;
        window.DrawableSize(w, h);
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        overlay.Draw(engine, last, lastFrameMs);
        ImGui::Render();
        renderer.Prepare(engine.scene(), w, h, Time::time());
        last = renderer.Draw(ImGui::GetDrawData());

        const bool final = totalFrames > 0 && frame >= totalFrames;
        if (final && !o.screenshot.empty()) {
            if (!Screenshot::Write(o.screenshot, w, h, error)) {
                std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
                exitCode = 1;
            } else {
                std::fprintf(stderr, "ironhaul: screenshot %s (%dx%d)\n", o.screenshot.c_str(), w, h);
            }
            PrintFrameLine(frame, last, renderer.frame());
        }
        if (o.benchFrames > 0) SDL_GL_SwapWindow(window.sdl()), glFinish();
        else window.Swap();
        const auto frameEnd = Clock::now();
        lastFrameMs = Ms(frameEnd - frameStart);
        if (o.benchFrames > 0 && frame > warmup) {
            frameTimes.push_back(lastFrameMs);
            prepareTimes.push_back(last.prepareMs);
        }
        if (final) running = false;
        // Cap at 60 fps when the display does not pace the loop.
        if (running && o.benchFrames == 0 && o.screenshot.empty() && lastFrameMs < TargetFrameSeconds * 1000.0 - 0.5)
            SDL_Delay(static_cast<Uint32>(TargetFrameSeconds * 1000.0 - lastFrameMs));
    }
    if (o.benchFrames > 0) {
        std::printf("ironhaul: bench %s at %dx%d over %d frames: median frame %.2f ms, median prepare %.3f ms, %d draw calls\n",
                    o.scene.c_str(), o.width, o.height, static_cast<int>(frameTimes.size()), Median(frameTimes),
                    Median(prepareTimes), last.drawCalls());
    }
    return exitCode;
}
