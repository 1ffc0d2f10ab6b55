#pragma once
// The player fights automatically: whenever an enemy comes within the detector's reach, the melee
// weapon of the current damage upgrade is swung. The damage window opens when the animator enters
// its attack state and closes when that state ends, so a swing hurts only while it plays.
#include <vector>

#include "platform/Component.h"
#include "save/CharacterWeaponID.h"

class Animator;
class AnyDetector;
class HealthManager;
class MeleeWeapon;

class PlayerWeapons : public Component {
public:
    static constexpr const char* AttackState = "Melee_Attack";  // on animator layer 1
    // Without an attack state to wait for (no animator), a swing's window stays open this long.
    static constexpr float FallbackSwingTime = 0.5f;

    // The player controller hands over the upgrade's damage and weapon.
    void UpdateData(float damage, CharacterWeaponID weaponID);
    bool IsActiveAnimationState() const;
    MeleeWeapon* ActiveWeapon() const { return _activeWeapon; }
    float SwingDamage() const { return _damage; }

    void Awake() override;
    void Start() override;

private:
    Routine AttackRoutine();
    bool IsAlive() const;

    AnyDetector* _triggerDetector = nullptr;
    HealthManager* _healthManager = nullptr;
    Animator* _animator = nullptr;
    std::vector<MeleeWeapon*> _meleeWeapons;
    float _damage = 0;
    MeleeWeapon* _activeWeapon = nullptr;
};
