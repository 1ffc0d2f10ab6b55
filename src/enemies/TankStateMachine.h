#pragma once
// The heavy enemy: follows the train on the ground and, each time its own attack timer has run out,
// sprints to the rear, leaps onto the middle of a carriage, smashes everything of the train's side
// around its landing spot and jumps back down behind the train. It needs no boarding permission.
#include "enemies/EnemyBehaviour.h"
#include "enemies/RandomRangeValue.h"
#include "enemies/TankStates.h"
#include "platform/SceneAction.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/Tween.h"
#include "util/StateMachine.h"

class Animator;
class TrainCenterPoint;
class TrainLastPoint;

class TankStateMachine : public EnemyBehaviour, public StateMachine<TankStates> {
public:
    TankStateMachine() : StateMachine(TankStates::IDLE) {}

    // Scene data.
    float _attackJumpTime = 1.5f;
    SceneAction _onDamage;  // run when the tank lands and strikes
    LayerMask _layerMask = LayerMask::Everything();
    float _backJumpTime = 0.74f;
    RandomRangeValue _groundRunSpeed{7.f, 8.f};
    RandomRangeValue _groundRunBackSpeed{4.f, 5.f};
    RandomRangeValue _attackDelay{8.f, 12.f};
    float _damage = 20.f;
    float _radius = 3.f;

    void OnPreFinish(float preFinishSpeed, float preFinishDeaccelerationSpeed) override;
    void OnFinish() override;
    bool IsDying() const override { return CurrentState() == TankStates::DEATH; }

    TrainCenterPoint* CenterPoint() const { return _centerPoint; }
    bool IsRunBack() const { return _isRunBack; }

    void Awake() override;

protected:
    void OnInitialize() override;
    void OnUpdate() override;
    void OnDeath() override;

private:
    void OnStateEnter(TankStates state) override;
    void OnStateUpdate(TankStates state);
    void OnStateExit(TankStates state) override;
    void OnTransition(TankStates from, TankStates to) override;

    void SetUp();
    void Follow();
    void Sprint();
    void Leap();
    void Strike();
    void JumpBack();
    void HandBack();
    void SlowDown();
    void RunForward(float speed);
    Vec3 RearPosition() const;  // the last point of the train, or the tank itself without one
    float RearZ() const;
    void SetRun(bool value);

    bool _isRunBack = false;
    float _startLateralPosition = 0.f;
    float _backJumpDelay = 0.f;
    float _deathEventDelay = 0.f;
    float _preFinishSpeed = 0.f;
    float _preFinishDeaccelerationSpeed = 0.f;
    float _currentSpeed = 0.f;
    TrainLastPoint* _lastPoint = nullptr;
    TrainCenterPoint* _centerPoint = nullptr;
    Animator* _animator = nullptr;
    float _lastTRainAttack = 0.f;
    Tween _tween;
};
