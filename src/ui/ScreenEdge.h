#pragma once
// Where an arrow at the screen's edge points out a world point that is out of view: from the
// screen's centre towards the point's projection (mirrored when it lies behind the camera), stretched
// until it meets the screen rectangle shrunk by `margin` pixels.
#include "platform/Math.h"

class Camera;

struct ScreenEdge {
    bool inView = false;
    Vec2 position{0.f};  // screen pixels; set only when out of view
    int degrees = 0;     // the arrow's direction, in steps of 45 (0 = right, 90 = up)

    static ScreenEdge Of(const Camera& camera, Vec3 world, Vec2 screenSize, float margin);
};
