#pragma once
// A health bar that floats over an object and always faces the camera. Pure data: the owner sets
// `fill` (0 empty .. 1 full) as its health changes.
#include "platform/Component.h"
#include "platform/Math.h"

class HealthBarRenderer : public Component {
public:
    float fill = 1.f;
    Vec2 size{1.2f, 0.16f};                       // world units
    Vec3 offset{0.f, 2.4f, 0.f};                  // world-space offset from the object's position
    Vec4 fillColor{0.35f, 0.85f, 0.3f, 1.f};
    Vec4 backColor{0.08f, 0.08f, 0.08f, 0.75f};
    bool hideWhenFull = false;
};
