#pragma once
// The F1 debug overlay (a Dear ImGui window): a graph of the last frames split into simulation,
// prepare and draw, the draw calls, what the scene holds, and cheats.
#include "app/render/SceneRenderer.h"

class Engine;

// Where one frame's wall time went, in milliseconds.
struct FrameTimes {
    double frame = 0.0;    // the whole frame, start to start
    double simulation = 0.0;  // Engine::Tick
    double prepare = 0.0;  // SceneRenderer::Prepare (CPU)
    double draw = 0.0;     // SceneRenderer::Draw and the buffer swap: GL submission and the rasteriser
};

class DebugOverlay {
public:
    void Toggle() { _visible = !_visible; }
    void Show() { _visible = true; }
    bool visible() const { return _visible; }
    // Adds the overlay window to the current ImGui frame; `times` are the last frame's.
    void Draw(Engine& engine, const FrameStats& last, const FrameTimes& times);

private:
    static constexpr int HistoryLength = 120;
    void Record(const FrameTimes& times);
    void FrameGraph() const;

    bool _visible = false;
    // Per kept frame: the frame, then each share.
    float _frame[HistoryLength] = {}, _simulation[HistoryLength] = {}, _prepare[HistoryLength] = {},
          _draw[HistoryLength] = {};
    int _cursor = 0;
};
