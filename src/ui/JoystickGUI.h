#pragma once
// Holds the joystick panel's view (the joystick itself is the VirtualJoystick on that panel).
#include "platform/Component.h"

class View;

class JoystickGUI : public Component {
public:
    // Scene data.
    View* _view = nullptr;
};
