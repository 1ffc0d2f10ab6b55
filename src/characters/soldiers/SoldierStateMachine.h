#pragma once
// A hired soldier standing at its place on the train. Idle through the upgrade phase; in the defence
// phase it looks for the nearest living enemy in range, shoots it, swings its melee weapon when the
// enemy comes close, and searches again when the target dies, leaves reach or a shooting spell
// runs out. It walks to a new place when the soldiers are redistributed; when it dies its body
// lies for 2 s and is then removed.
#include <vector>

#include "characters/soldiers/SoldierStates.h"
#include "combat/IDamageable.h"
#include "core/IUpdater.h"
#include "platform/Component.h"
#include "save/CharacterWeaponID.h"
#include "util/StateMachine.h"

class CharacterAnimatorController;
class HealthManager;
class IDamageableFinder;
class MeleeWeapon;
class RangedWeapon;
class SoldierPlace;

class SoldierStateMachine : public Component, public IUpdater, public StateMachine<SoldierStates> {
public:
    SoldierStateMachine() : StateMachine(SoldierStates::IDLE) {}

    static constexpr float MeleeDistance = 3.f;     // nearer than this: melee
    static constexpr float MeleeReach = 3.2f;       // keeps swinging until this far
    static constexpr float SwingInterval = 2.5f;
    static constexpr float WalkSpeed = 5.f;
    static constexpr float ArriveDistance = 0.2f;
    static constexpr float BodyRemovalDelay = 2.f;

    // Scene data.
    float _rescanTime = 3.f;
    float _attackRange = 30.f;

    SoldierPlace* Place = nullptr;

    // New stats (at hire and after every soldier upgrade): full health, the weapons of the level.
    void UpdateData(float health, float fireDelay, float fireDamage, float meleeDamage, CharacterWeaponID rangedWeaponID,
                    CharacterWeaponID meleeWeaponID);
    // Releases the old place and walks to `place` (ignored once dead).
    void MoveToPlace(SoldierPlace* place);

    HealthManager* Health() const { return _healthManager; }
    IDamageable* CurrentTarget() const { return _currentTarget.Get(); }
    CharacterWeaponID ActiveWeapon() const { return _activeWeapon; }
    RangedWeapon* EquippedRangedWeapon() const { return _rangedWeapon; }
    MeleeWeapon* EquippedMeleeWeapon() const { return _meleeWeapon; }

    void GlobalUpdate(float deltaTime) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EquipRanged(CharacterWeaponID id);
    void EquipMelee(CharacterWeaponID id);
    void OnStateEnter(SoldierStates state) override;
    void OnStateUpdate(SoldierStates state, float deltaTime);
    void OnStateExit(SoldierStates state) override;
    bool CanEnter(SoldierStates to) const override;
    void Search();
    void Shoot();
    void Swing();
    void Walk(float deltaTime);
    void Removal(float deltaTime);
    void OnDeath();
    void IdleAnimation();
    void RunAnimation();
    bool HoldsRanged() const;
    bool InDefence() const;
    float DistanceToTarget() const;

    float _scanDealy = 0.1f;
    float _lastScanTime = 0;
    float _lastRescanTime = 0;
    float _lastShootingTime = 0;
    float _lastStartDamageTime = 0;
    float _disableTimer = 0;
    HealthManager* _healthManager = nullptr;
    std::vector<RangedWeapon*> _rangedWeapons;
    std::vector<MeleeWeapon*> _meleeWeapons;
    IDamageableFinder* _damageableFinder = nullptr;
    CharacterAnimatorController* _animator = nullptr;
    Handle<IDamageable> _currentTarget;  // reads as gone once the target is destroyed
    float _health = 0;
    float _fireDelay = 1;
    float _fireDamage = 0;
    float _meleeDamage = 0;
    CharacterWeaponID _activeWeapon = CharacterWeaponID::Unarmed;
    RangedWeapon* _rangedWeapon = nullptr;
    MeleeWeapon* _meleeWeapon = nullptr;
};
