#pragma once
// The F1 debug overlay (a Dear ImGui window): frame time, draw calls, what the scene holds.
#include "app/render/SceneRenderer.h"

class Engine;

class DebugOverlay {
public:
    void Toggle() { _visible = !_visible; }
    void Show() { _visible = true; }
    bool visible() const { return _visible; }
    // Adds the overlay window to the current ImGui frame; `frameMs` is the last frame's wall time.
    void Draw(Engine& engine, const FrameStats& last, double frameMs);

private:
    bool _visible = false;
    float _history[120] = {};
    int _cursor = 0;
};
