#include "app/WindowedRun.h"

#include <SDL.h>
#include <time.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/bot/Autoplayer.h"
#include "app/replay/InputRecorder.h"
#include "app/replay/ReplayRun.h"
#include "app/scenario/DeviceScenarioInput.h"
#include "app/scenario/ScenarioRun.h"
#include "app/scenario/TouchScenarioInput.h"
#include "app/DebugOverlay.h"
#include "app/GameHost.h"
#include "app/GameWindow.h"
#include "app/ContentPreflight.h"
#include "app/GameBuildList.h"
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
#include "platform/content/ContentFiles.h"
#include "platform/input/InputDevices.h"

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
        if (auto audio = SdlAudio::Open(ContentFiles::Root() + "/sounds", error))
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
// A replay's input comes from the recording: the window's own input then reaches only the overlay.
bool PollEvents(GameWindow& window, GameHost& host, DebugOverlay& overlay, bool gameInput) {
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
        host.Handle(e, geometry, gameInput && !overlayHasPointer);
    }
    return quit;
}

// Without a display: a screenshot or a benchmark cannot run; a plain `play` becomes the bot's demo.
int PlayHeadlessInstead(const PlayOptions& o, bool offline) {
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

// The window and what draws into it.
struct Display {
    GameWindow window;
    std::optional<ImGuiSession> imgui;
    SceneRenderer renderer;
    std::optional<UiPainter> painter;

    bool Open(const PlayOptions& o, std::string& error) {
        WindowOptions wo;
        wo.width = o.width;
        wo.height = o.height;
        wo.fullscreen = o.fullscreen;
        wo.vsync = o.benchFrames == 0;
        if (!window.Open(wo, error)) return false;
        imgui.emplace(window);
        if (!renderer.Init(ContentFiles::Root(), error)) {
            error = "renderer: " + error;
            return false;
        }
        painter.emplace(renderer.textures(), renderer.uiFont(), renderer.boldFont());
        return true;
    }
};

// The seed and the save store, before anything of the game exists: a replay's come from its recording.
struct RunSetup {
    RunSetup(const PlayOptions& o, const ReplaySession* replay) {
        if (replay) {
            replay->InstallRun();
            return;
        }
        Random::InitState(o.common.seed);
        InstallPlayerPrefs(o.common);
    }
};

// The game and what drives it besides the player: the scenario, the bot, the input recorder.
struct Game {
    Game(const PlayOptions& o, SceneRenderer& renderer, ReplaySession* replaying)
        : setup(o, replaying), host(engine, InputDevices::Current()), settings(renderer),
          playback(o.touch ? std::make_unique<TouchScenarioInput>(host) : nullptr) {
        replay = replaying;
        host.input().Start(InputDevices::Current());
        Screen::SetSafeAreaInsets(o.safeArea);
        if (o.autoplay) bot = std::make_unique<Autoplayer>(BotPolicyFromName(o.policy).value_or(BotPolicy::Greedy), botInput);
        if (o.overlay) overlay.Show();
    }

    // The build list, the recorder, the first scene and the scenario; 0, or the exit status.
    int Start(const PlayOptions& o, int w, int h) {
        std::string error;
        if (!SetGameBuildList(engine)) return ContentPreflight::RefusedStatus;
        if (!o.record.empty() && !recorder.Open(o.record, {o.common.seed, {}, o.scene, w, h, {}, {}}, error)) {
            std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
            return 1;
        }
        if (!StartScene(engine, replay ? replay->header().scene : o.scene, error)) {
            std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
            return 2;
        }
        if (!o.script.empty() && !playback.Load(o.script, error)) {
            std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
            return 2;
        }
        return 0;
    }

    // One step of the game and of what drives it; nothing while the game is paused (unfocused), so
    // the scenario and the bot wait with it. The step's milliseconds.
    double Step(float dt) {
        if (host.lifecycle().paused()) return 0.0;
        if (replay) {
            const std::optional<float> recorded = replay->Next(InputDevices::Current());
            if (!recorded) return 0.0;
            dt = *recorded;
        }
        playback.BeforeFrame();
        if (bot) bot->BeforeFrame();
        if (recorder.open()) recorder.BeforeTick(dt);
        const auto tickStart = Clock::now();
        host.Step(dt);  // the engine clamps long frames
        const double ms = Ms(Clock::now() - tickStart);
        if (recorder.open()) recorder.AfterTick(engine);
        if (replay) replay->AfterTick(engine);
        if (bot) bot->AfterFrame();
        playback.AfterFrame();
        return ms;
    }

    RunSetup setup;
    DesktopServices desktop;
    Engine engine;
    GameHost host;
    ScreenSettingsApplier settings;
    InputRecorder recorder;
    ScenarioPlayback playback;
    DeviceScenarioInput botInput;
    std::unique_ptr<Autoplayer> bot;
    DebugOverlay overlay;
    ReplaySession* replay = nullptr;
};

// Per-frame timings of a --bench-frames run, printed as medians at the end.
class BenchLog {
public:
    void Add(const FrameTimes& t, double mainCpuMs, double processCpuMs) {
        _frame.push_back(t.frame);
        _simulation.push_back(t.simulation);
        _prepare.push_back(t.prepare);
        _mainCpu.push_back(mainCpuMs);
        _processCpu.push_back(processCpuMs);
    }
    void Print(const std::string& scene, int w, int h, int drawCalls) const {
        std::printf("ironhaul: bench %s at %dx%d over %d frames: median frame %.2f ms, median game tick %.3f ms, "
                    "median prepare %.3f ms, %d draw calls; "
                    "CPU per frame: main thread %.2f ms, all threads %.2f ms\n",
                    scene.c_str(), w, h, static_cast<int>(_frame.size()), Median(_frame), Median(_simulation),
                    Median(_prepare), drawCalls, Median(_mainCpu), Median(_processCpu));
    }

private:
    std::vector<double> _frame, _simulation, _prepare, _mainCpu, _processCpu;
};

// The frame loop: events, a game step, the picture, then the screenshot, the timings and the pacing.
class FrameLoop {
public:
    FrameLoop(const PlayOptions& o, Display& display, Game& game)
        : _o(o), _display(display), _game(game), _offline(!o.screenshot.empty() || o.benchFrames > 0),
          _totalFrames(!o.screenshot.empty() ? std::max(o.frames, 1) : o.benchFrames > 0 ? o.benchFrames + Warmup : -1) {
        _display.window.DrawableSize(_w, _h);
        ApplyScreenSize();
    }
    int screenWidth() const { return _w; }
    int screenHeight() const { return _h; }

#if defined(__EMSCRIPTEN__)
    // The browser owns the loop: one frame per animation frame, for as long as the page lives.
    void RunInBrowser() {
        _previous = Clock::now();
        emscripten_set_main_loop_arg([](void* self) { static_cast<FrameLoop*>(self)->BrowserFrame(); }, this, 0, false);
    }
    void BrowserFrame() {
        if (!Frame(++_browserFrame)) emscripten_cancel_main_loop();
    }
#endif

    int Run() {
        _previous = Clock::now();
        for (int frame = 1; Frame(frame); ++frame) {
        }
        if (_o.listObjects) PrintObjects(_game.engine);
        if (_game.recorder.open()) {
            const std::string hash = _game.recorder.Finish(_game.engine);
            if (_game.recorder.writeError().empty()) {
                std::printf("state_hash %s (recorded in %s)\n", hash.c_str(), _o.record.c_str());
            } else {
                std::fprintf(stderr, "ironhaul: %s\n", _game.recorder.writeError().c_str());
                if (_exitCode == 0) _exitCode = 1;
            }
        }
        if (_game.replay && _exitCode == 0) _exitCode = _game.replay->Finish(_game.engine);
        if (_o.benchFrames > 0) _bench.Print(_o.scene, _w, _h, _last.drawCalls());
        return _exitCode;
    }

private:
    static constexpr int Warmup = 10;  // frames before a benchmark starts counting

    // One frame; false when the run ends.
    bool Frame(int frame) {
        const auto frameStart = Clock::now();
        const double mainCpuStart = CpuMs(CLOCK_THREAD_CPUTIME_ID), processCpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        bool running = !PollEvents(_display.window, _game.host, _game.overlay, !_game.replay) &&
                       !_game.host.lifecycle().quitRequested();
        if (_game.host.lifecycle().hidden() && !_offline) {
            // In the background: nothing to draw on, nothing to run; wait for the way back.
            if (!running) return false;
#if !defined(__EMSCRIPTEN__)  // a browser sends no frames to a hidden tab: nothing to wait for
            SDL_WaitEventTimeout(nullptr, 100);
#endif
            _previous = Clock::now();
            return true;
        }
        _display.window.DrawableSize(_w, _h);
        ApplyScreenSize();
        _game.settings.Apply(ScreenSettings::Current());

        // Screenshots step a fixed 1/60 s so the same frame count shows the same picture.
        const float dt = !_o.screenshot.empty() ? 1.f / DefaultFrameRate : static_cast<float>(Ms(frameStart - _previous) / 1000.0);
        _previous = frameStart;
        const double simulationMs = _game.Step(dt);
        if (_game.playback.Failed()) {
            std::fprintf(stderr, "scenario failed: %s\n", _game.playback.failure().c_str());
            _exitCode = 1;
            running = false;
        }
        const auto drawStart = Draw();
        const bool final = IsFinal(frame);
        if (final && !_o.screenshot.empty()) Shoot(frame);
        _display.window.Swap();
        if (_o.benchFrames > 0) glFinish();  // count the whole frame, not just its submission
        const auto frameEnd = Clock::now();
        _lastTimes = {Ms(frameEnd - frameStart), simulationMs, _last.prepareMs, Ms(frameEnd - drawStart)};
        if (_o.benchFrames > 0 && frame > Warmup)
            _bench.Add(_lastTimes, CpuMs(CLOCK_THREAD_CPUTIME_ID) - mainCpuStart, CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processCpuStart);
        if (final) running = false;
        if (running) Pace();
        return running;
    }

    void ApplyScreenSize() const {
        Screen::SetSize(_w, _h);
        Camera::SetScreenSize(_w, _h);
    }

    // The UI, the overlay and the scene; when the draw (GL submission and the rasteriser) began.
    Clock::time_point Draw() {
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        if (Scene* scene = _game.engine.scene()) _display.painter->Paint(*scene, *ImGui::GetBackgroundDrawList(), static_cast<float>(_h));
        _game.overlay.Draw(_game.engine, _last, _lastTimes);
        ImGui::Render();
        _display.renderer.Prepare(_game.engine.scene(), _w, _h, Time::time());
        const auto drawStart = Clock::now();
        _last = _display.renderer.Draw(ImGui::GetDrawData());
        return drawStart;
    }

    // With a scenario, a screenshot shows the frame the scenario ends (--frames is then a cap); a
    // replay ends with its last recorded frame, or at --frames.
    bool IsFinal(int frame) const {
        if (_game.replay)
            return _game.replay->framesPlayed() >= _game.replay->frameCount() || (_o.framesGiven && frame >= _o.frames);
        if (!_o.script.empty() && !_o.screenshot.empty())
            return _game.playback.Finished() || frame >= std::max(_totalFrames, 60 * 600);
        return _totalFrames > 0 && frame >= _totalFrames;
    }

    void Shoot(int frame) {
        std::string error;
        if (!Screenshot::Write(_o.screenshot, _w, _h, error)) {
            std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
            _exitCode = 1;
        } else {
            std::fprintf(stderr, "ironhaul: screenshot %s (%dx%d)\n", _o.screenshot.c_str(), _w, _h);
        }
        PrintFrameLine(frame, _last, _display.renderer.frame());
    }

    // Caps the frame rate when the display does not pace the loop.
    void Pace() const {
        const double budget = 1000.0 / _game.settings.frameRate;
#if defined(__EMSCRIPTEN__)
        return;  // the browser paces the frames
#endif
        if (!_offline && _lastTimes.frame < budget - 0.5) SDL_Delay(static_cast<Uint32>(budget - _lastTimes.frame));
    }

    const PlayOptions& _o;
    Display& _display;
    Game& _game;
    const bool _offline;
    const int _totalFrames;
    int _w = 0, _h = 0;
    Clock::time_point _previous;
    FrameStats _last;
    FrameTimes _lastTimes;
    BenchLog _bench;
    int _exitCode = 0;
    int _browserFrame = 0;
};
}  // namespace

int RunWindowed(const PlayOptions& options) {
    auto ownOptions = std::make_unique<PlayOptions>(options);  // on the heap: a browser runs the frames later
    PlayOptions& o = *ownOptions;
    std::optional<ReplaySession> replay;
    if (!o.replay.empty()) {
        if (!GameWindow::DisplayAvailable()) {
            std::fprintf(stderr, "ironhaul: play --replay needs a display (DISPLAY is not set); 'ironhaul sim --replay' "
                                 "plays a recording headless\n");
            return 2;
        }
        std::string error;
        replay.emplace();
        if (!replay->Open(o.replay, error)) {
            std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
            return 2;
        }
        // The window the recording was made in, so that its touches land where they landed then.
        if (replay->header().screenWidth > 0 && replay->header().screenHeight > 0) {
            o.width = replay->header().screenWidth;
            o.height = replay->header().screenHeight;
        }
    }
    if (!GameWindow::DisplayAvailable()) return PlayHeadlessInstead(o, !o.screenshot.empty() || o.benchFrames > 0);
    if (!ContentPreflight::Passes()) return ContentPreflight::RefusedStatus;
    if (!o.eventsPath.empty() && !EventStream::Open(o.eventsPath)) return 1;
    // Closed on every way out, so the last lines reach the file.
    struct EventsCloser {
        ~EventsCloser() { EventStream::Close(); }
    };
    auto eventsCloser = std::make_unique<EventsCloser>();
    auto display = std::make_unique<Display>();
    std::string error;
    if (!display->Open(o, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 1;
    }
    auto game = std::make_unique<Game>(o, display->renderer, replay ? &*replay : nullptr);
    auto loop = std::make_unique<FrameLoop>(o, *display, *game);
    if (const int status = game->Start(o, loop->screenWidth(), loop->screenHeight())) return status;
#if defined(__EMSCRIPTEN__)
    // The frames run after this returns, for the page's lifetime: the game and its window stay.
    ownOptions.release();
    eventsCloser.release();
    display.release();
    game.release();
    loop.release()->RunInBrowser();
    return 0;
#endif
    const int status = loop->Run();
    return !EventStream::Close() && status == 0 ? 1 : status;
}
