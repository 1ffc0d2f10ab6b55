#pragma once
// Scenario input written into the engine's input devices, as the host writes SDL events:
// the joystick into the virtual "AndroidJoystick", taps as the first finger on the touchscreen.
#include "app/scenario/ScenarioInput.h"

class DeviceScenarioInput : public ScenarioInput {
public:
    void SetJoystick(Vec2 value) override;
    bool SetKey(const std::string& name, bool down) override;
    void PointerDown(Vec2 screen) override;
    void PointerUp(Vec2 screen) override;
    void PointerMove(Vec2 screen) override;
};
