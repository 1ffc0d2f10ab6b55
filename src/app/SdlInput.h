#pragma once
// Feeds SDL events into the engine's InputDevices: keyboard, mouse (position, buttons, wheel),
// multi-touch fingers (a press reported both as finger and as mouse counts once), the first game controller (both sticks, buttons); focus loss and going into the
// background let go of everything held. Window coordinates (top-left origin) become screen pixels of
// the drawable (bottom-left origin).
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/input/PointerEchoFilter.h"

class InputDevices;

// Window size in points and drawable size in pixels (they differ on high-density screens).
struct WindowGeometry {
    int windowWidth = 1, windowHeight = 1;
    int drawableWidth = 1, drawableHeight = 1;
    static WindowGeometry Of(SDL_Window* window);
};

class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Opens the controllers already plugged in.
    void Start(InputDevices& devices);
    void Handle(const SDL_Event& e, const WindowGeometry& window, InputDevices& devices);
    SDL_GameController* controller() const { return _controller; }

private:
    int FingerSlot(SDL_FingerID finger, bool allocate);
    void ReleaseAll(InputDevices& devices);
    void OpenController(int deviceIndex, InputDevices& devices);
    // False for the left button's press (and then its release) when it echoes a finger.
    bool LeftButtonCounts(uint32_t ms, bool down, Vec2 at, const WindowGeometry& window);

    SDL_GameController* _controller = nullptr;
    std::vector<SDL_FingerID> _fingers;  // slot index = touch id the engine sees
    int16_t _axes[4] = {0, 0, 0, 0};  // left x, y; right x, y
    PointerEchoFilter _echoes;
    bool _leftIsEcho = false;
};
