#pragma once
// Plays the named baked animations of a character (soldiers) on its mesh animation player.
#include <string_view>

#include "platform/Component.h"

class MeshAnimationPlayer;

class CharacterAnimatorController : public Component {
public:
    static constexpr const char* MeleeAttack = "Melee_Attack";
    static constexpr const char* MeleeIdle = "Melee_Idle";
    static constexpr const char* MeleeRun = "Melee_Run";
    static constexpr const char* RifleShoot = "Rifle_Shoot";
    static constexpr const char* RifleAimingIdle = "RifleAiming_Idle";
    static constexpr const char* RifleAimingRun = "RifleAiming_Run";
    static constexpr const char* UnarmedIdle = "Unarmed_Idle";
    static constexpr const char* UnarmedRun = "Unarmed_Run";
    static constexpr const char* Death = "Death";

    void Awake() override;
    // Plays the animation from its first frame, also when it is the one playing.
    void StartAnimation(std::string_view animationName);

private:
    MeshAnimationPlayer* _player = nullptr;
};
