#pragma once
// A projectile struck an enemy: what fired it (the shooting module at the gun's muzzle), where, and
// whether the hit killed. The crosshair shows a hit marker for the player's own gun.
#include "platform/Math.h"

class Component;

struct ShotHit {
    const Component* Shooter = nullptr;  // may be null (a projectile fired by no module)
    Vec3 Position{0.f};
    bool Killed = false;
};
