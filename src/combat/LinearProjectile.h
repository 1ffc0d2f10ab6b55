#pragma once
// A bullet: flies straight to its point, or homes on its enemy and deals the full damage on
// arrival within 1 unit. A target that dies in flight leaves the bullet to land harmlessly.
#include "combat/HomingProjectile.h"

class LinearProjectile : public HomingProjectile {
protected:
    void PlainFlight(float deltaTime) override;
    void HomingFlight(float deltaTime) override;
};
