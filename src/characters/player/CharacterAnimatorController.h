#pragma once
// Plays the named baked animations of a character (soldiers) on its mesh animation player. The
// names are strings made once, so starting a clip allocates nothing.
#include <string>

#include "platform/Component.h"

class MeshAnimationPlayer;

class CharacterAnimatorController : public Component {
public:
    static inline const std::string MeleeAttack = "Melee_Attack";
    static inline const std::string MeleeIdle = "Melee_Idle";
    static inline const std::string MeleeRun = "Melee_Run";
    static inline const std::string RifleShoot = "Rifle_Shoot";
    static inline const std::string RifleAimingIdle = "RifleAiming_Idle";
    static inline const std::string RifleAimingRun = "RifleAiming_Run";
    static inline const std::string UnarmedIdle = "Unarmed_Idle";
    static inline const std::string UnarmedRun = "Unarmed_Run";
    static inline const std::string Death = "Death";

    void Awake() override;
    // Plays the animation from its first frame, also when it is the one playing.
    void StartAnimation(const std::string& animationName);

private:
    MeshAnimationPlayer* _player = nullptr;
};
