/*
 * Drives a windowed run frame by frame: poll events, step the game, draw, take the screenshot if
 * due, swap, record timings and pace. Frame does one such round and returns false when the run
 * ends; Run repeats it on the desktop, while the browser calls it through BrowserFrame. The
 * drawable size, the last frame's statistics and the exit status are shared between these steps.
 * An error sets the exit status, and Run's closing reports only replace it while it is still 0.
 */
#include "app/window/FrameLoop.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/scenario/ScenarioRun.h"
#include "app/WindowedRun.h"
#include "app/render/Screenshot.h"
#include "app/replay/ReplayRun.h"
#include "app/window/Display.h"
#include "app/window/WindowEvents.h"
#include "app/window/WindowedGame.h"
#include "platform/Screen.h"
#include "platform/ScreenSettings.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"

using FrameClock::Clock;
using FrameClock::CpuMs;
using FrameClock::Ms;

namespace {
void PrintFrameLine(int frame, const FrameStats& s, const FrameData& f) {
    std::fprintf(stderr,
                 "ironhaul: frame %d: %d draw calls (%d scene, %d ui), %d mesh instances, %d bodies, %d quads, "
                 "prepare %.2f ms\n",
                 frame, s.drawCalls(), s.render.drawCalls, s.uiDrawCalls, s.render.instances, f.bodies, s.render.quads,
                 s.prepareMs);
}
}  // namespace

// An offline run has a fixed length: a screenshot takes at least 1 frame, and a benchmark of 100
// frames runs 110 because the warm-up is added. Otherwise the total is -1, which IsFinal reads as
// no limit.
FrameLoop::FrameLoop(const PlayOptions& o, Display& display, WindowedGame& game)
    : _o(o), _display(display), _game(game), _offline(!o.screenshot.empty() || o.benchFrames > 0),
      _totalFrames(!o.screenshot.empty() ? std::max(o.frames, 1) : o.benchFrames > 0 ? o.benchFrames + Warmup : -1) {
    _display.window.DrawableSize(_w, _h);
    ApplyScreenSize();
}

#if defined(__EMSCRIPTEN__)
// The final false makes the call return at once instead of never, so this object must outlive it:
// the page keeps calling back through the raw pointer.
void FrameLoop::RunInBrowser() {
    _previous = Clock::now();
    emscripten_set_main_loop_arg([](void* self) { static_cast<FrameLoop*>(self)->BrowserFrame(); }, this, 0, false);
}

void FrameLoop::BrowserFrame() {
    if (!Frame(++_browserFrame)) emscripten_cancel_main_loop();
}
#endif

int FrameLoop::Run() {
    _previous = Clock::now();
    for (int frame = 1; Frame(frame); ++frame) {
    }
    if (_o.listObjects) PrintObjects(_game.engine);
    // The recording is closed only after the last tick, since its hash is taken from the engine's
    // final state.
    if (_game.recorder.open()) {
        const std::string hash = _game.recorder.Finish(_game.engine);
        if (_game.recorder.writeError().empty()) {
            std::printf("state_hash %s (recorded in %s)\n", hash.c_str(), _o.record.c_str());
        } else {
            std::fprintf(stderr, "ironhaul: %s\n", _game.recorder.writeError().c_str());
            if (_exitCode == 0) _exitCode = 1;
        }
    }
    // The replay's verdict is asked for only if nothing failed before, so an earlier error keeps
    // its status.
    if (_game.replay && _exitCode == 0) _exitCode = _game.replay->Finish(_game.engine);
    if (_o.benchFrames > 0) _bench.Print(_o.scene, _w, _h, _last.drawCalls());
    return _exitCode;
}

bool FrameLoop::Frame(int frame) {
    const auto frameStart = Clock::now();
    const double mainCpuStart = CpuMs(CLOCK_THREAD_CPUTIME_ID), processCpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    bool running = !PollWindowEvents(_display.window, _game.host, _game.overlay, !_game.replay) &&
                   !_game.host.lifecycle().quitRequested();
    if (_game.host.lifecycle().hidden() && !_offline) {
        // In the background: nothing to draw on, nothing to run; wait for the way back.
        if (!running) return false;
#if !defined(__EMSCRIPTEN__)  // a browser sends no frames to a hidden tab: nothing to wait for
        // Sleeps until an event arrives or 100 ms pass, so a hidden window does not spin the
        // processor.
        SDL_WaitEventTimeout(nullptr, 100);
#endif
        // Restarting the clock keeps the hidden time out of the next frame's dt.
        _previous = Clock::now();
        return true;
    }
    // Read again each frame because the window can be resized; the game, the camera and the
    // renderer must agree on the size.
    _display.window.DrawableSize(_w, _h);
    ApplyScreenSize();
    _game.settings.Apply(ScreenSettings::Current());

    // Screenshots step a fixed 1/60 s so the same frame count shows the same picture.
    const float dt = !_o.screenshot.empty() ? 1.f / ScreenSettingsApplier::DefaultFrameRate
                                            : static_cast<float>(Ms(frameStart - _previous) / 1000.0);
    // Measured from start to start, so dt also covers the previous frame's swap and pacing delay.
    _previous = frameStart;
    const double simulationMs = _game.Step(dt);
    // A failed scenario still gets its frame drawn and swapped before the loop ends with status 1.
    if (_game.playback.Failed()) {
        std::fprintf(stderr, "scenario failed: %s\n", _game.playback.failure().c_str());
        _exitCode = 1;
        running = false;
    }
    const auto drawStart = Draw();
    const bool final = IsFinal(frame);
    // The picture is taken before the swap, after which the back buffer's contents are no longer
    // defined.
    if (final && !_o.screenshot.empty()) Shoot(frame);
    _display.window.Swap();
    if (_o.benchFrames > 0) glFinish();  // count the whole frame, not just its submission
    const auto frameEnd = Clock::now();
    _lastTimes = {Ms(frameEnd - frameStart), simulationMs, _last.prepareMs, Ms(frameEnd - drawStart)};
    // With a warm-up of 10 and 100 benchmark frames, frames 11 to 110 are counted.
    if (_o.benchFrames > 0 && frame > Warmup)
        _bench.Add(_lastTimes, CpuMs(CLOCK_THREAD_CPUTIME_ID) - mainCpuStart, CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processCpuStart);
    if (final) running = false;
    if (running) Pace();
    return running;
}

void FrameLoop::ApplyScreenSize() const {
    Screen::SetSize(_w, _h);
    Camera::SetScreenSize(_w, _h);
}

// The UI is built and closed with ImGui::Render before the renderer runs, because Draw consumes
// its finished draw data. The overlay is given the statistics of the previous frame, as this
// frame's exist only once Draw returns. The returned time is taken after Prepare, so preparation
// is not part of the draw time.
Clock::time_point FrameLoop::Draw() {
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

// A replay is checked first, then a scenario with a screenshot, then the plain frame count. The
// scenario's frame limit is the larger of the total and 36000, which is ten minutes at 1/60 s per
// frame.
bool FrameLoop::IsFinal(int frame) const {
    if (_game.replay)
        return _game.replay->framesPlayed() >= _game.replay->frameCount() || (_o.framesGiven && frame >= _o.frames);
    if (!_o.script.empty() && !_o.screenshot.empty())
        return _game.playback.Finished() || frame >= std::max(_totalFrames, 60 * 600);
    return _totalFrames > 0 && frame >= _totalFrames;
}

// A failed write sets the exit status to 1, but the frame's statistics are printed either way.
void FrameLoop::Shoot(int frame) {
    std::string error;
    if (!Screenshot::Write(_o.screenshot, _w, _h, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        _exitCode = 1;
    } else {
        std::fprintf(stderr, "ironhaul: screenshot %s (%dx%d)\n", _o.screenshot.c_str(), _w, _h);
    }
    PrintFrameLine(frame, _last, _display.renderer.frame());
}

// At 60 frames per second the budget is about 16.67 ms, so a 10 ms frame sleeps 6 ms, the fraction
// being cut off. A frame within 0.5 ms of the budget does not sleep, which is the usual case when
// the swap already waited for the display.
void FrameLoop::Pace() const {
    const double budget = 1000.0 / _game.settings.frameRate;
#if defined(__EMSCRIPTEN__)
    return;  // the browser paces the frames
#endif
    if (!_offline && _lastTimes.frame < budget - 0.5) SDL_Delay(static_cast<Uint32>(budget - _lastTimes.frame));
}
