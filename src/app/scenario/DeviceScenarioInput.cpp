/*
 * Forwards scripted input to the current InputDevices, looked up again on each call.
 */
#include "app/scenario/DeviceScenarioInput.h"

#include "platform/input/InputDevices.h"

void DeviceScenarioInput::SetJoystick(Vec2 value) { InputDevices::Current().SendValue("<AndroidJoystick>/stick", value); }

bool DeviceScenarioInput::SetKey(const std::string& name, bool down) {
    const std::optional<Key> key = KeyFromName(name);
    // An unknown key name writes nothing and is reported to the caller as false.
    if (!key) return false;
    InputDevices::Current().keyboard.SetKey(*key, down);
    return true;
}

// Down, move and up share finger id 0, so together they describe a single touch.
void DeviceScenarioInput::PointerDown(Vec2 screen) { InputDevices::Current().touchscreen.TouchDown(0, screen); }

void DeviceScenarioInput::PointerUp(Vec2 screen) { InputDevices::Current().touchscreen.TouchUp(0, screen); }
void DeviceScenarioInput::PointerMove(Vec2 screen) { InputDevices::Current().touchscreen.TouchMove(0, screen); }
