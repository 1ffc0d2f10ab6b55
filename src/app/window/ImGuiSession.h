#pragma once
// The immediate-mode UI context of a window (the debug overlay and the game's UI painter draw into it).
class GameWindow;

class ImGuiSession {
public:
    explicit ImGuiSession(GameWindow& window);
    ~ImGuiSession();
    ImGuiSession(const ImGuiSession&) = delete;
    ImGuiSession& operator=(const ImGuiSession&) = delete;
};
