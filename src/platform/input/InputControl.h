#pragma once
// A device control named by a control path such as "<Keyboard>/w", "<Gamepad>/leftStick/up",
// "<Touchscreen>/touch*/Press" or "<AndroidJoystick>/stick". Names match without regard to case.
//
// Supported paths:
//   <Keyboard>/<key>                       (see Key.h for the names)
//   <Mouse>/leftButton|rightButton|middleButton|position|delta|scroll
//   <Touchscreen>/touch*/press (any finger) | touch<N>/press | primaryTouch/press | primaryTouch/position
//   <Gamepad>/leftStick|rightStick[/up|down|left|right|x|y], buttonSouth|buttonEast|buttonWest|
//             buttonNorth|select|start|leftShoulder|rightShoulder|leftStickPress|rightStickPress,
//             dpad/up|down|left|right
//   <AndroidJoystick>/stick[/up|down|left|right|x|y]
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

class InputDevices;

class InputControl {
public:
    enum class Device { Keyboard, Mouse, Touchscreen, Gamepad, AndroidJoystick };
    enum class ValueType { Button, Axis, Vector2 };

    // Nullopt when the path names no control this engine knows.
    static std::optional<InputControl> Parse(std::string_view path);

    const std::string& path() const { return _path; }
    Device device() const { return _device; }
    ValueType valueType() const { return _valueType; }

    // Button: 1 while held (or pressed and released since the last frame), else 0. Axis: its value
    // (stick directions are 0..1). Vector2: its length.
    float ReadFloat(const InputDevices& devices) const;
    // Vector2 controls; other controls give (value, 0).
    Vec2 ReadVector2(const InputDevices& devices) const;

private:
    enum class Part { Whole, Up, Down, Left, Right, X, Y };
    using Parts = std::vector<std::string>;  // the path after "<Device>/", lower case
    // One reader per device: fills the control from the path's parts, false when they name nothing.
    bool ReadKeyboard(const Parts& parts);
    bool ReadMouse(const Parts& parts);
    bool ReadTouchscreen(const Parts& parts);
    bool ReadGamepad(const Parts& parts);
    bool ReadAndroidJoystick(const Parts& parts);
    // A stick's part from parts[i] on: nothing (the whole vector), or one direction or axis.
    bool ReadStickPart(const Parts& parts, size_t i);

    std::string _path;
    Device _device = Device::Keyboard;
    ValueType _valueType = ValueType::Button;
    int _index = 0;  // key, mouse button, gamepad button, stick (0 left, 1 right), touch index
    int _what = 0;   // device specific: 0 button, 1 position, 2 delta, 3 scroll; touch: -1 any, -2 primary
    Part _part = Part::Whole;
};
