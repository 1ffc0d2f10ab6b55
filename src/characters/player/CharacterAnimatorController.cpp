#include "characters/player/CharacterAnimatorController.h"

#include "platform/animation/MeshAnimationPlayer.h"

void CharacterAnimatorController::Awake() { _player = GetComponent<MeshAnimationPlayer>(); }

void CharacterAnimatorController::StartAnimation(std::string_view animationName) {
    if (_player) _player->Play(std::string(animationName), 0.f);
}
