#pragma once
// Names of the animator parameters the characters share.
class AnimatorParameters {
public:
    static constexpr const char* Speed = "Speed";                    // float, player movement
    static constexpr const char* SwitchWeapon = "SwitchWeapon";      // trigger, player weapons
    static constexpr const char* WeaponType = "WeaponType";          // int, player weapons
    static constexpr const char* Death = "Death";                    // trigger
    static constexpr const char* IsTrainWeaponInteract = "IsTrainWeaponInteract";  // bool, player and mechanic
    static constexpr const char* IsAiming = "IsAiming";
    static constexpr const char* Hit = "Hit";
    static constexpr const char* Shoot = "Shoot";
    static constexpr const char* Reload = "Reload";
    static constexpr const char* IsCarrying = "IsCarrying";
};
