#pragma once
// The frame loop of a windowed run: events, a game step, the picture, then the screenshot, the
// timings and the pacing. On the desktop it runs to the end; in a browser the page drives it.
#include "app/DebugOverlay.h"
#include "app/render/SceneRenderer.h"
#include "app/window/BenchLog.h"
#include "app/window/FrameClock.h"

struct Display;
struct PlayOptions;
struct WindowedGame;

class FrameLoop {
public:
    FrameLoop(const PlayOptions& o, Display& display, WindowedGame& game);
    int screenWidth() const { return _w; }
    int screenHeight() const { return _h; }

#if defined(__EMSCRIPTEN__)
    // The browser owns the loop: one frame per animation frame, for as long as the page lives.
    void RunInBrowser();
#endif

    // Every frame until the run ends; then the object list, the recording's hash, the replay's
    // verdict and the benchmark's medians. The exit status.
    int Run();

private:
    static constexpr int Warmup = 10;  // frames before a benchmark starts counting

    // One frame; false when the run ends.
    bool Frame(int frame);
    void ApplyScreenSize() const;
    // The UI, the overlay and the scene; when the draw (GL submission and the rasteriser) began.
    FrameClock::Clock::time_point Draw();
    // With a scenario, a screenshot shows the frame the scenario ends (--frames is then a cap); a
    // replay ends with its last recorded frame, or at --frames.
    bool IsFinal(int frame) const;
    void Shoot(int frame);
    // Caps the frame rate when the display does not pace the loop.
    void Pace() const;
#if defined(__EMSCRIPTEN__)
    void BrowserFrame();
#endif

    const PlayOptions& _o;
    Display& _display;
    WindowedGame& _game;
    const bool _offline;
    const int _totalFrames;
    int _w = 0, _h = 0;
    FrameClock::Clock::time_point _previous;
    FrameStats _last;
    FrameTimes _lastTimes;
    BenchLog _bench;
    int _exitCode = 0;
    int _browserFrame = 0;
};
