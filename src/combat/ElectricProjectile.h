#pragma once
// A Tesla bolt: homes on its first enemy, then hops to the next live enemy within _hitRange that
// it has not reached in this flight, dealing the full damage at each, for at most _hitNumber hops.
// Each launch starts with an empty memory of reached enemies, so pooled bolts and enemies keep
// chaining for the whole level.
// With an arc line it is drawn as lightning from where it left the coil through every enemy struck
// to its head; when the flight ends the whole arc stays a moment (the head hidden) before the bolt
// goes back to the pool.
#include <unordered_set>
#include <vector>

#include "combat/HomingProjectile.h"

class LineRenderer;

class ElectricProjectile : public HomingProjectile {
public:
    // Scene data.
    float _hitRange = 4;
    int _hitNumber = 3;
    SceneAction _onHit;  // every enemy struck (its zap); not on a miss; not gated by _events
    LineRenderer* _arc = nullptr;     // optional, world space
    Component* _head = nullptr;       // the bolt's own look, hidden while the arc fades
    float _arcLinger = 0.12f;         // seconds the arc stays after the flight
    float _arcJitter = 0.06f;         // how far the lightning strays from the straight line, per metre of it

    size_t ReachedCount() const { return _damaged.size(); }
    // The corners of the arc, from the launch point through each enemy struck to the head.
    const std::vector<Vec3>& ArcCorners() const { return _corners; }
    bool IsFading() const { return _fadeLeft > 0.f; }

    void GlobalUpdate(float deltaTime) override;

protected:
    void OnLaunched() override;
    void PlainFlight(float deltaTime) override;
    void HomingFlight(float deltaTime) override;

private:
    IDamageable* NextTarget() const;
    void EndFlight();
    void DrawArc();
    std::unordered_set<IDamageable*> _damaged;
    int _hops = 0;
    std::vector<Vec3> _corners;
    float _fadeLeft = 0.f;
    uint32_t _flicker = 0;
};
