/*
 * Gathers the input devices into one per-frame picture and drives the enabled actions from it.
 * Host writes wait in the devices until OnFrameBegin latches them, and only then does
 * UpdateActions let the actions read them. SendValue is the exception: it sets the virtual stick
 * directly and updates the actions at once.
 */
#include "platform/input/InputDevices.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputControl.h"

InputDevices& InputDevices::Current() {
    if (Engine* e = Engine::Current()) return e->Module<InputDevices>();
    static InputDevices fallback;
    return fallback;
}

InputDevices::~InputDevices() {
    // The loop walks _enabled itself, so ForgetDevices must not call back into RemoveEnabled.
    for (InputAction* a : _enabled) a->ForgetDevices();
}

Vec2 InputDevices::pointerPosition() const {
    const auto& touches = touchscreen.touches();
    // Walked backwards so the newest finger wins. A finger lifted this frame still counts, so a
    // release is reported where it happened and not at the mouse.
    for (auto it = touches.rbegin(); it != touches.rend(); ++it)
        if (it->pressed || it->ended) return it->position;
    return mouse.position();
}

bool InputDevices::SendValue(std::string_view controlPath, Vec2 value) {
    const auto control = InputControl::Parse(controlPath);
    if (!control || control->device() != InputControl::Device::AndroidJoystick ||
        control->valueType() != InputControl::ValueType::Vector2) {
        Log::Error("Input: cannot send a 2D value to the control \"" + std::string(controlPath) +
                   "\" (expected \"<AndroidJoystick>/stick\")");
        return false;
    }
    androidJoystick._stick = value;
    UpdateActions();
    return true;
}

void InputDevices::OnFrameBegin(float) {
    // Advanced before the actions update, so they compare their edges with the new frame's number.
    // SendValue updates them again under the same number.
    ++_frame;
    keyboard.Latch();
    mouse.Latch();
    touchscreen.Latch();
    gamepad.Latch();
    UpdateActions();
}

void InputDevices::ReleaseAll() {
    keyboard.ReleaseAll();
    for (int b = 0; b < static_cast<int>(MouseButton::Count); ++b) mouse.SetButton(static_cast<MouseButton>(b), false);
    touchscreen.ReleaseAll();
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
        gamepad.SetButton(static_cast<GamepadButton>(b), false);
    gamepad.SetLeftStick(Vec2(0.f));
    gamepad.SetRightStick(Vec2(0.f));
}

void InputDevices::AddEnabled(InputAction* action) {
    if (std::find(_enabled.begin(), _enabled.end(), action) == _enabled.end()) _enabled.push_back(action);
}

void InputDevices::RemoveEnabled(InputAction* action) { std::erase(_enabled, action); }

void InputDevices::UpdateActions() {
    // Callbacks may enable or disable actions: walk a copy and skip the ones gone meanwhile. The copy
    // reuses the last one's storage (a nested call, from a callback, makes its own).
    std::vector<InputAction*> snapshot = std::move(_snapshot);
    snapshot.assign(_enabled.begin(), _enabled.end());
    for (InputAction* a : snapshot)
        if (std::find(_enabled.begin(), _enabled.end(), a) != _enabled.end()) a->Update(*this);
    _snapshot = std::move(snapshot);
}
