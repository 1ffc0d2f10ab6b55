#pragma once
// Result of a ray cast or sweep.
#include "platform/Math.h"

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;  // valid until the collider is destroyed; read it right away
    Vec3 point{0.f};               // world point where the ray met the collider
    Vec3 normal{0.f};              // world surface normal at that point
    float distance = 0.f;          // from the ray origin, world units
};

// Whether a query reports trigger colliders (it never does by default).
enum class QueryTriggerInteraction { Ignore, Collide };
