#pragma once
// A gun carried by hand (pistol to rocket launcher): fires through its shooting module, at most
// once per the caller's fire delay.
#include "platform/Math.h"
#include "platform/SceneAction.h"
#include "save/CharacterWeaponID.h"
#include "util/View.h"

class ParticleSystem;
class WeaponShooting;

class RangedWeapon : public View {
public:
    // Scene data.
    CharacterWeaponID _weaponID = CharacterWeaponID::Pistol;
    WeaponShooting* _shootingModule = nullptr;
    ParticleSystem* _shootingEffect = nullptr;  // muzzle flash, may be empty
    SceneAction _onFire;                        // every shot (its sound)

    CharacterWeaponID WeaponID() const { return _weaponID; }
    Vec3 MuzzlePosition() const;
    // Shoots along `direction` when more than `fireDelay` seconds have passed since the last shot.
    void Fire(Vec3 direction, float fireDelay, float fireDamage);

private:
    float _lastShootTime = 0;
};
