/*
 * Finds the mesh animation player once in Awake; until then, or on an object without one, starting
 * an animation does nothing.
 */
#include "characters/player/CharacterAnimatorController.h"

#include "platform/animation/MeshAnimationPlayer.h"

void CharacterAnimatorController::Awake() { _player = GetComponent<MeshAnimationPlayer>(); }

void CharacterAnimatorController::StartAnimation(const std::string& animationName) {
    if (_player) _player->Play(animationName, 0.f);
}
