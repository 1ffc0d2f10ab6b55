#include "characters/player/PlayerMovement.h"

#include "characters/player/AnimatorParameters.h"
#include "characters/player/PlayerController.h"
#include "characters/player/PlayerSafetyNet.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "util/PlayerInput.h"

PlayerMovement::PlayerMovement() = default;
// Defined here because the header only forward-declares PlayerInput, and unique_ptr needs the full
// type to delete it.
PlayerMovement::~PlayerMovement() = default;

void PlayerMovement::Start() {
    _base = GetComponent<PlayerController>();
    _controller = GetComponent<CharacterController>();
    _net = GetComponent<PlayerSafetyNet>();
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
    if (glm::dot(d, d) >= 1e-10f) transform().SetForward(d);
    _playerVelocity.y += Physics::gravity().y * dt;
    Step(d * (dt * _speed), dt);
}

void PlayerMovement::Walk(Vec3 displacement, float dt) {
    _controller->Move(displacement);
    _controller->Move(_playerVelocity * dt);
}

// A step that would leave safe ground (over the edge of the deck or the station) is not taken; the
// player slides along the edge instead, keeping the part of the step that stays on. A step that
// sinks him (the capsule rolling over an edge) leaves it as surely as one into the air.
void PlayerMovement::Step(Vec3 displacement, float dt) {
    if (!_net || !_net->OnSafeGround()) return Walk(displacement, dt);
    _controller->FollowGround();  // the deck's own motion is not part of the step
    const Vec3 from = transform().position();
    constexpr float Sink = 0.012f;  // more than resting on the ground settles in a frame
    auto stays = [&] {
        const float y = transform().position().y;
        if (_net->OnFirmGround()) return y >= from.y - Sink;
        // Settled a hair over an edge already: a step that sinks him no further (along the edge) is
        // taken, or he would stick there.
        return _net->OnSafeGround() && y >= from.y - 1e-4f;
    };
    Walk(displacement, dt);
    if (stays()) return;
    for (Vec3 part : {Vec3(displacement.x, 0.f, 0.f), Vec3(0.f, 0.f, displacement.z)}) {
        transform().SetPosition(from);
        Walk(part, dt);
        if (stays()) return;
    }
    transform().SetPosition(from);
    _playerVelocity.y = 0.f;
    _controller->Move(Vec3(0.f, -Sink * 0.5f, 0.f));  // stand on the deck again, so it carries him on
}
