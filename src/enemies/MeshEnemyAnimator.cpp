/*
 * Plays the clip for each enemy action by name through one helper, which does nothing when the
 * object has no MeshAnimationPlayer.
 */
#include "enemies/MeshEnemyAnimator.h"

#include "platform/Random.h"
#include "platform/animation/MeshAnimationPlayer.h"

void MeshEnemyAnimator::Awake() { _player = GetComponent<MeshAnimationPlayer>(); }

void MeshEnemyAnimator::Play(const std::string& name) {
    if (_player) _player->Play(name, -1.f);
}

void MeshEnemyAnimator::SetRun() {
    // With no run clips the current clip stays on, and the random index is not taken from an empty
    // list.
    if (_runAnimations.empty()) return;
    Play(_runAnimations[static_cast<size_t>(Random::Range(0, static_cast<int>(_runAnimations.size())))]);
}

void MeshEnemyAnimator::SetIdle() { Play(IdleName); }
void MeshEnemyAnimator::SetAttack() { Play(AttackName); }
void MeshEnemyAnimator::SetJump() { Play(JumpName); }
void MeshEnemyAnimator::SetDeath() { Play(DeathName); }
