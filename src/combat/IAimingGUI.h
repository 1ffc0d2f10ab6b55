#pragma once
// The turret crosshair, as a manned turret sees it.
#include "platform/Math.h"

class IAimingGUI {
public:
    virtual ~IAimingGUI() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // The crosshair's current position in screen pixels.
    virtual Vec3 ScreenPosition() const = 0;
};
