#pragma once
// Base of the pooled projectiles: speed, the launch and end-of-flight scene events, an optional
// impact effect burst through the shared particle emitter, and the hand-back to the pool.
#include <string>

#include "core/CorePoolElement.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/SceneAction.h"

class IDamageable;

class Projectile : public CorePoolElement {
public:
    // Scene data.
    float _speed = 30;
    bool _events = true;                 // whether _onLaunch and _onStuck are raised
    SceneAction _onLaunch, _onStuck;
    const Prefab* _stuckEffect = nullptr;  // burst where the flight ends, may be empty

    void OnPoolSpawn() override;
    // The weapon kind its hits count as in the event stream; set by the module that fires it.
    std::string DamageKind;
    // The module that fired it, named in the ShotHit of each enemy it strikes.
    Handle<Component> Shooter;

protected:
    // DamageKind, or the projectile's own kind when the module named none.
    const char* DamageKindOr(const char* own) const { return DamageKind.empty() ? own : DamageKind.c_str(); }
    void Activate();
    void RaiseLaunch();
    // The flight ends here: the impact effect, and a "hit" on the event stream with the weapon kind,
    // the point and what was struck (none for a shot that went wide).
    void RaiseStuck(const char* kind, const IDamageable* struck);
    // Deals `damage` to an enemy as a hit of `kind` and announces it (ShotHit), with the kill if it was one.
    void Strike(IDamageable& target, float damage, Vec3 impulse, const char* kind) const;
    // "shot_hit" on the event stream: the unit that fired, who manned it, the health it took.
    static void ReportStrike(const Component* shooter, float dealt, bool killed);
    // Deactivates and goes back to the pool (or just deactivates when it did not come from one).
    void ReturnToPool();

    Transform* _transform = nullptr;
};
