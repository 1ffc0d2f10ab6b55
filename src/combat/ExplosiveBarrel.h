#pragma once
// A prop that explodes when its health dies, dealing its full damage to every damageable collider
// within range (barrels in range explode in turn, in the same call).
#include "platform/Component.h"
#include "platform/physics/LayerMask.h"

class HealthManager;

class ExplosiveBarrel : public Component {
public:
    // Scene data.
    float _health = 1;
    float _damage = 10;
    float _damageRange = 3;  // world units
    LayerMask _layerMask = LayerMask::Everything();

    void Start() override;
    void Explode();
};
