#pragma once
// The window and what draws into it: the UI context, the scene renderer and the UI painter.
#include <optional>
#include <string>

#include "app/GameWindow.h"
#include "app/render/SceneRenderer.h"
#include "app/render/UiPainter.h"
#include "app/window/ImGuiSession.h"

struct PlayOptions;

struct Display {
    GameWindow window;
    std::optional<ImGuiSession> imgui;
    SceneRenderer renderer;
    std::optional<UiPainter> painter;

    // Opens the window at the options' size (vsync off for a benchmark) and readies the drawing.
    bool Open(const PlayOptions& o, std::string& error);
};
