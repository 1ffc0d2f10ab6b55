/*
 * Runs a turret for a mechanic as a routine that ends once the turret is free. Each pass drops the
 * old target, searches until one is found, waits a frame, then turns the head and fires if the
 * turn brought it close enough. The target lives in the turret, so it is checked again after the
 * wait.
 */
#include "combat/TurretMechanicAim.h"

#include <algorithm>
#include <cmath>

#include "combat/FightEvents.h"
#include "combat/IDamageableFinder.h"
#include "combat/TrainWeapon.h"
#include "platform/EventStream.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "util/EnumNames.h"
#include "util/LookAtMyTarget.h"

bool TurretMechanicAim::TurnTowards(Transform& head, Vec3 flatAim, float factor) {
    LookAtMyTarget::LookAtThis(head, flatAim, factor);
    const Vec3 forward = head.forward();
    const Vec3 toTarget = flatAim - head.position();
    const float lengths = glm::length(forward) * glm::length(toTarget);
    if (lengths < 1e-15f) return true;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. With
    // forward (0, 0, 1), an offset of (3, 0, 10) gives about 16.7 degrees and passes; (4, 0, 10)
    // gives about 21.8 and does not.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(forward, toTarget) / lengths, -1.f, 1.f)));
    return angle < FireAngle;
}

Routine TurretMechanicAim::MechanicRoutine() {
    TrainWeapon& turret = _turret;
    const IDamageable* reported = nullptr;  // the target is asked for every frame; a change is news
    while (!turret.IsFree()) {
        turret._currentTarget.Reset();
        while (!turret._currentTarget) {
            if (IDamageableFinder* finder = turret._damageableFinder)
                turret._currentTarget = finder->GetInRang(DamageableType::Enemy, turret.Position(), turret.Range, true, false);
            if (turret._currentTarget && turret._currentTarget != reported) {
                reported = turret._currentTarget.Get();
                // The object's path is built only for an open event stream: a horde's guns aim every frame.
                if (EventStream::Active())
                    FightEvents::Target(EnumName(turret._weaponID), turret.gameObject()->Path(), reported);
            }
            co_await Wait::NextFrame();
            // The user may have left during the wait; without this check the abandoned turret
            // could still turn and fire once.
            if (turret.IsFree()) co_return;
        }
        // The target may have been destroyed while the turret waited for the next frame.
        if (IDamageable* target = turret._currentTarget.Get(); target && target->CanDamage()) {
            const Vec3 aim = target->AimPosition();
            Transform& head = *turret._horizontalHandler;
            // Taking the head's own height keeps the turn horizontal; the shot below still uses
            // the real aim height.
            const Vec3 flat(aim.x, head.position().y, aim.z);
            // The factor grows with frame time: speed 5 at 0.02 s gives 0.1.
            if (TurnTowards(head, flat, turret._rotationSpeed * Time::deltaTime())) {
                turret.Aim(aim, 0.f);
                turret.Fire(aim);
            }
        }
        co_await Wait::NextFrame();
    }
}
