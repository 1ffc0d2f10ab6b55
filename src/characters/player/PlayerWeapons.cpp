/*
 * Runs the player's automatic melee as one endless routine: wait for a weapon, wait for a target,
 * trigger the animation, then hold the damage window open while the attack state lasts. UpdateData
 * may replace the weapon or the damage at any wait, so the routine rechecks or copies what it
 * needs. The weapon is disabled between swings and enabled for the swing itself.
 */
#include "characters/player/PlayerWeapons.h"

#include "characters/player/AnimatorParameters.h"
#include "characters/player/AnyDetector.h"
#include "combat/FightEvents.h"
#include "combat/HealthManager.h"
#include "combat/MeleeWeapon.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "util/EnumNames.h"

void PlayerWeapons::Awake() {
    _animator = GetComponent<Animator>();
    _healthManager = GetComponent<HealthManager>();
    _triggerDetector = GetComponentInChildren<AnyDetector>(true);
    _meleeWeapons = gameObject()->GetComponentsInChildren<MeleeWeapon>(true);
}

void PlayerWeapons::Start() { StartRoutine(AttackRoutine()); }

void PlayerWeapons::UpdateData(float damage, CharacterWeaponID weaponID) {
    _damage = damage;
    if (_activeWeapon) _activeWeapon->Disable();
    // Stays null when no weapon has this ID; AttackRoutine then waits until a later call finds
    // one.
    _activeWeapon = nullptr;
    for (MeleeWeapon* w : _meleeWeapons)
        if (w->WeaponID() == weaponID) {
            _activeWeapon = w;
            break;
        }
    if (_activeWeapon && weaponID != CharacterWeaponID::Unarmed && _animator) {
        _animator->SetInteger(AnimatorParameters::WeaponType, 1);
        _animator->SetTrigger(AnimatorParameters::SwitchWeapon);
    }
}

bool PlayerWeapons::IsActiveAnimationState() const {
    return _animator && _animator->IsInState(1, AttackState);
}

// Without a HealthManager this is false, so the attack loop never starts.
bool PlayerWeapons::IsAlive() const { return _healthManager && _healthManager->Health > 0; }

Routine PlayerWeapons::AttackRoutine() {
    co_await Wait::NextFrame();
    while (IsAlive()) {
        co_await Wait::Until([this] { return _activeWeapon != nullptr; });
        _activeWeapon->Disable();
        co_await Wait::Until([this] { return _triggerDetector && _triggerDetector->Any(); });
        // The local copy makes the window close on the weapon it was opened on, even if UpdateData
        // switches weapons during the swing.
        MeleeWeapon* weapon = _activeWeapon;
        // UpdateData may have cleared the weapon while the routine waited for a target.
        if (!weapon) continue;
        if (_animator) _animator->SetTrigger(AnimatorParameters::Hit);
        // The trigger takes effect at the animator's next step: open the window only once the
        // attack state is entered, or the swing would end before it began.
        const float asked = Time::time();
        co_await Wait::Until([this, asked] { return IsActiveAnimationState() || Time::time() - asked > FallbackSwingTime; });
        // Shown together with the open window, so every enemy the blade's volume meets is counted.
        weapon->Enable();
        // Read only now, so an upgrade made while waiting already counts for this swing.
        weapon->StartDamage(_damage);
        FightEvents::Swing(true, EnumName(weapon->WeaponID()));
        if (IsActiveAnimationState()) co_await Wait::While([this] { return IsActiveAnimationState(); });
        else co_await Wait::Seconds(FallbackSwingTime);
        weapon->StopDamage();
        FightEvents::Swing(false, EnumName(weapon->WeaponID()));
        co_await Wait::NextFrame();
    }
}
