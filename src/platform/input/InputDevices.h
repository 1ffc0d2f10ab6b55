#pragma once
// All input devices of the process, latched once per frame (frame step 1).
//
// Writers: the desktop host feeds SDL events in, a bot or test feeds the same calls headless:
//   auto& in = InputDevices::Current();
//   in.keyboard.SetKey(Key::W, true);          // seen from the next frame on
//   in.touchscreen.TouchDown(0, {540, 300});   // screen pixels, bottom-left origin (see Screen.h)
// On-screen controls write the virtual "AndroidJoystick" with SendValue, which takes effect at once.
// Readers: input actions (InputAction) and the UI pointer dispatch (UiModule).
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/input/AndroidJoystick.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"

class InputAction;

class InputDevices : public EngineModule {
public:
    // The module of the current engine; without an engine, a process-wide fallback (plain unit tests).
    static InputDevices& Current();
    InputDevices() = default;
    ~InputDevices() override;
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    Keyboard keyboard;
    Mouse mouse;
    Touchscreen touchscreen;
    Gamepad gamepad;
    AndroidJoystick androidJoystick;

    // Where the pointer last was: the latest touch if a finger is down or lifted this frame, else the
    // mouse. Screen pixels, bottom-left origin.
    Vec2 pointerPosition() const;

    // On-screen control write: "<AndroidJoystick>/stick" takes a 2D value. Enabled actions re-read
    // their bindings at once. False (and an error in the log) for a path that takes no such write.
    bool SendValue(std::string_view controlPath, Vec2 value);

    // Latches every hardware device for the new frame, then updates the enabled actions.
    void OnFrameBegin(float dt) override;
    // Releases every key, button and finger (window focus lost).
    void ReleaseAll();

    // Frame counter of the latches; actions use it for "this frame" edges.
    long frame() const { return _frame; }

private:
    friend class InputAction;
    void AddEnabled(InputAction* action);
    void RemoveEnabled(InputAction* action);
    void UpdateActions();

    std::vector<InputAction*> _enabled;
    std::vector<InputAction*> _snapshot;  // storage of UpdateActions' copy
    long _frame = 0;
};
