#pragma once
// The SDL window with its OpenGL ES 3.0 context. One per process.
#include <string>

struct SDL_Window;

struct WindowOptions {
    int width = 540;   // portrait, phone-shaped
    int height = 960;
    bool fullscreen = false;
    bool hidden = false;  // benchmarks: render without showing a window
    bool vsync = true;
};

class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // True when a display can be used (DISPLAY or WAYLAND_DISPLAY is set; always on a phone).
    static bool DisplayAvailable();
    // Initialises SDL video and opens the window; false with `error` on failure.
    bool Open(const WindowOptions& options, std::string& error);
    void Swap();
    // Size of the drawable in pixels.
    void DrawableSize(int& width, int& height) const;
    SDL_Window* sdl() const { return _window; }
    void* context() const { return _context; }

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _sdlStarted = false;
};
