#pragma once
// The pointer position as a fraction of the screen size: (0, 0) bottom-left, (1, 1) top-right.
#include "platform/Math.h"

class InputNormalized {
public:
    static Vec2 GetMousePos();
};
