#pragma once
// What the host does between the system and the engine, with or without a window: each SDL event
// goes to the app lifecycle and to the input devices, and a frame ticks the engine only while the
// game is not paused; a pause also holds the sound. The windowed run and host-level tests drive
// the game through it alike.
#include <SDL.h>

#include "app/AppLifecycle.h"
#include "app/SdlInput.h"

class Engine;
class InputDevices;

class GameHost {
public:
    GameHost(Engine& engine, InputDevices& devices);

    // `toInput` false keeps the event from the game's input (a debug window has the pointer).
    void Handle(const SDL_Event& e, const WindowGeometry& window, bool toInput = true);
    // Runs one frame of `dt` seconds; false (and nothing runs) while the game is paused.
    bool Step(float dt);

    AppLifecycle& lifecycle() { return _lifecycle; }
    SdlInput& input() { return _input; }

private:
    Engine& _engine;
    InputDevices& _devices;
    AppLifecycle _lifecycle;
    SdlInput _input;
};
