#pragma once
// One frame of input as the devices latched it, and how to feed it back through the writer side
// so that the next latch reproduces it exactly (record and replay).
//   InputFrame f = InputFrame::Capture(devices, joystickAtFrameStart, dt);   // after the tick
//   f.Apply(devices);                                                         // before the replayed tick
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/Math.h"
#include "platform/input/InputDevices.h"

struct InputFrame {
    float dt = 0.f;
    Vec2 joystick{0.f};  // the on-screen stick at the start of the frame
    // Buttons as bit sets: 1 held, 2 went down, 4 went up; only non-idle ones are kept.
    std::vector<std::pair<int, int>> keys;           // Key index, bits
    std::vector<std::pair<int, int>> mouseButtons;   // MouseButton index, bits
    std::vector<std::pair<int, int>> padButtons;     // GamepadButton index, bits
    Vec2 mouse{0.f}, scroll{0.f};
    bool padConnected = false;
    Vec2 padLeft{0.f}, padRight{0.f};
    std::vector<Touch> touches;

    static InputFrame Capture(const InputDevices& devices, Vec2 joystickAtStart, float dt);
    // Writes this frame into the devices' pending state; the previous frame must be the one they hold.
    void Apply(InputDevices& devices) const;

    nlohmann::json ToJson() const;
    // Throws nlohmann::json::exception on a malformed line.
    static InputFrame FromJson(const nlohmann::json& j);
};
