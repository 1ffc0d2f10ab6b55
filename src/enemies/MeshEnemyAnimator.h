#pragma once
// Drives a zombie's baked mesh animation player: a random run clip from the list, the other clips
// by their fixed names. Baked clips keep the cost of large crowds low.
#include <string>
#include <vector>

#include "enemies/UniversalEnemyAnimator.h"

class MeshAnimationPlayer;

class MeshEnemyAnimator : public UniversalEnemyAnimator {
public:
    // Scene data: the run clips to choose from (must not be empty).
    std::vector<std::string> _runAnimations;

    void SetRun() override;
    void SetIdle() override;
    void SetAttack() override;
    void SetJump() override;
    void SetDeath() override;

    void Awake() override;

private:
    void Play(const std::string& name);

    MeshAnimationPlayer* _player = nullptr;
    // The fixed names as strings, so a play request builds none.
    inline static const std::string IdleName{Idle}, AttackName{Attack}, JumpName{Jump}, DeathName{Death};
};
