/*
 * Keeps a gamepad's state twice: the setters write pending values and the getters read latched
 * ones. Latch carries everything over together, so readers see one unchanging state between two
 * calls.
 */
#pragma once
// Gamepad device: two sticks (each axis in [-1, 1], y up) and latched buttons.
#include <array>

#include "platform/Math.h"
#include "platform/input/ButtonState.h"

// The values index the button array and Count gives its size, so Count has to stay last and the
// others have to stay contiguous from 0.
enum class GamepadButton {
    South, East, West, North, Select, Start, LeftShoulder, RightShoulder, LeftStickPress, RightStickPress,
    DpadUp, DpadDown, DpadLeft, DpadRight, Count
};

class Gamepad {
public:
    // Writer side: takes effect at the next frame start.
    void SetConnected(bool value) { _pendingConnected = value; }
    void SetLeftStick(Vec2 value) { _pendingLeft = value; }
    void SetRightStick(Vec2 value) { _pendingRight = value; }
    void SetButton(GamepadButton button, bool down) { _buttons[static_cast<size_t>(button)].Set(down); }

    bool connected() const { return _connected; }
    Vec2 leftStick() const { return _left; }
    Vec2 rightStick() const { return _right; }
    const ButtonState& button(GamepadButton b) const { return _buttons[static_cast<size_t>(b)]; }

    void Latch();

private:
    bool _pendingConnected = false, _connected = false;
    Vec2 _pendingLeft{0.f}, _pendingRight{0.f}, _left{0.f}, _right{0.f};
    std::array<ButtonState, static_cast<size_t>(GamepadButton::Count)> _buttons{};
};
