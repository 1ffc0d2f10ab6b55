#pragma once
// A Tesla bolt: homes on its first enemy, then hops to the next live enemy within _hitRange that
// it has not reached in this flight, dealing the full damage at each, for at most _hitNumber hops.
// Each launch starts with an empty memory of reached enemies, so pooled bolts and enemies keep
// chaining for the whole level.
#include <unordered_set>

#include "combat/HomingProjectile.h"

class ElectricProjectile : public HomingProjectile {
public:
    // Scene data.
    float _hitRange = 4;
    int _hitNumber = 3;
    SceneAction _onHit;  // every enemy struck (its zap); not on a miss; not gated by _events

    size_t ReachedCount() const { return _damaged.size(); }

protected:
    void OnLaunched() override;
    void PlainFlight(float deltaTime) override;
    void HomingFlight(float deltaTime) override;

private:
    IDamageable* NextTarget() const;
    std::unordered_set<IDamageable*> _damaged;
    int _hops = 0;
};
