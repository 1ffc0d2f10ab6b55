#pragma once
// Camera-relative walking with a character-controller capsule and gravity. While the train drives,
// the deck under the player carries it along (the capsule stands on a collider below the train). With
// a PlayerSafetyNet beside it, a step over the edge of walkable ground is not taken.
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"

class Animator;
class Camera;
class CharacterController;
class PlayerController;
class PlayerInput;
class PlayerSafetyNet;

class PlayerMovement : public Component {
public:
    // Scene data.
    float _speed = 5;  // units per second at full joystick deflection

    PlayerMovement();
    ~PlayerMovement() override;
    void Start() override;
    void Update() override;

private:
    void SetSpeedParameter(float speed);
    void Step(Vec3 displacement, float dt);
    void Walk(Vec3 displacement, float dt);
    std::unique_ptr<PlayerInput> _input;
    Animator* _animator = nullptr;
    CharacterController* _controller = nullptr;
    PlayerController* _base = nullptr;
    PlayerSafetyNet* _net = nullptr;
    Vec3 _playerVelocity{0.f};
    Handle<Camera> _camera;
};
