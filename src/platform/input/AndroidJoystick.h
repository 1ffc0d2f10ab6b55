#pragma once
// The virtual "AndroidJoystick" device that on-screen controls write to. Unlike the hardware devices
// it is not latched: a write is seen at once, and the enabled input actions re-read it immediately.
#include "platform/Math.h"

class AndroidJoystick {
public:
    Vec2 stick() const { return _stick; }

private:
    friend class InputDevices;
    Vec2 _stick{0.f};
};
