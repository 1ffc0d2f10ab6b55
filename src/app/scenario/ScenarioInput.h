#pragma once
// What a scenario may touch: the input devices, as a finger, a stick and a keyboard would.
#include <string>

#include "platform/Math.h"

class ScenarioInput {
public:
    virtual ~ScenarioInput() = default;
    // The on-screen joystick's value, each axis in -1..1.
    virtual void SetJoystick(Vec2 value) = 0;
    // False when the key name is unknown.
    virtual bool SetKey(const std::string& name, bool down) = 0;
    // The primary pointer (first finger) at a screen point, pixels from the bottom-left corner.
    virtual void PointerDown(Vec2 screen) = 0;
    virtual void PointerUp(Vec2 screen) = 0;
    // The held pointer moves (a drag).
    virtual void PointerMove(Vec2 screen) { PointerDown(screen); }
};
