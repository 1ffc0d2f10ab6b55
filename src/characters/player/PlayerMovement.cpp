#include "characters/player/PlayerMovement.h"

#include "characters/player/AnimatorParameters.h"
#include "characters/player/PlayerController.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "util/PlayerInput.h"

PlayerMovement::PlayerMovement() = default;
PlayerMovement::~PlayerMovement() = default;

void PlayerMovement::Start() {
    _base = GetComponent<PlayerController>();
    _controller = GetComponent<CharacterController>();
    _animator = GetComponent<Animator>();
    // The deck carries the player while the train drives.
    if (_controller) _controller->moveWithGround = true;
    _camera = Camera::main();
    _input = std::make_unique<PlayerInput>();
    _input->Enable();
}

void PlayerMovement::SetSpeedParameter(float speed) {
    if (_animator) _animator->SetFloat(AnimatorParameters::Speed, speed);
}

void PlayerMovement::Update() {
    if (!_controller || !_base) return;
    const float dt = Time::deltaTime();
    if (_controller->isGrounded() && _playerVelocity.y < 0) _playerVelocity.y = 0;
    if (!_base->CanMove) {
        SetSpeedParameter(0.f);
        return;
    }
    const Vec2 v = _input->Input().Movement()->ReadValue<Vec2>();
    if (!_camera) _camera = Camera::main();  // a camera made after the player's first frame
    const Vec3 right = _camera ? _camera->transform().right() : Vec3(1, 0, 0);
    const Vec3 d = v.x * right + v.y * glm::cross(right, Vec3(0, 1, 0));
    SetSpeedParameter(glm::length(v));
    _controller->Move(d * (dt * _speed));
    if (glm::dot(d, d) >= 1e-10f) transform().SetForward(d);
    _playerVelocity.y += Physics::gravity().y * dt;
    _controller->Move(_playerVelocity * dt);
}
