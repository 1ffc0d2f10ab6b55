#pragma once
// A weapon swung by hand (bat to axe). During a swing it hurts each enemy whose collider touches
// its trigger volume once; allies and enemies touched between swings are not hurt.
#include <unordered_set>

#include "platform/SceneAction.h"
#include "save/CharacterWeaponID.h"
#include "util/View.h"

class IDamageable;

class MeleeWeapon : public View {
public:
    // Scene data.
    CharacterWeaponID _weaponID = CharacterWeaponID::Bat;
    SceneAction _onSwing;  // every swing (its sound)

    CharacterWeaponID WeaponID() const { return _weaponID; }
    bool IsDamageActive() const { return _isDamageActive; }
    // Starts a swing: forgets whom the last one hit.
    void StartDamage(float damage);
    void StopDamage();
    // Hits `target` if a swing is in progress and it is a live enemy not yet hit in this swing.
    void Strike(IDamageable& target);

    void OnTriggerEnter(Collider& other) override;

private:
    std::unordered_set<IDamageable*> _damaged;
    bool _isDamageActive = false;
    float _damage = 0;
};
