#pragma once
// The zombie: runs after the train on the ground, waits in the band behind the rear marker until the
// spawner lets it board, runs to its take-off spot, jumps onto the carriage, then chases and hits the
// best target of the train's side on the deck. Killed, it is knocked back and handed to the pool.
#include "combat/IDamageable.h"
#include "enemies/EnemyBehaviour.h"
#include "enemies/ITrainJump.h"
#include "enemies/RandomRangeValue.h"
#include "enemies/ZombieState.h"
#include "platform/SceneAction.h"
#include "platform/tween/Tween.h"
#include "util/StateMachine.h"

class TrainJumpPoint;
class TrainLastPoint;
class UniversalEnemyAnimator;

class ZombieStateMachine : public EnemyBehaviour, public ITrainJump, public StateMachine<ZombieState> {
public:
    ZombieStateMachine() : StateMachine(ZombieState::IDLE) {}

    // Scene data.
    float _jumpTime = 1.5f;
    float _attackDelay = 2.f;
    float _damage = 5.f;
    float _attackDistance = 2.f;
    float _deckHalfWidth = 2.2f;  // goals on the deck are clamped to |x| <= this
    RandomRangeValue _groundRunSpeed{7.f, 9.f};
    RandomRangeValue _trainRunSpeed{3.f, 4.f};
    RandomRangeValue _groundRunBackSpeed{4.f, 5.f};
    SceneAction _onJump;  // the leap onto the train (its groan)

    TrainAttackState AttackTrainState() const override { return _attackTrainState; }
    void SetAttackTrainState(TrainAttackState state) override { _attackTrainState = state; }

    void OnPreFinish(float preFinishSpeed, float preFinishDeaccelerationSpeed) override;
    void OnFinish() override;
    bool IsDying() const override { return CurrentState() == ZombieState::DEATH; }

    IDamageable* CurrentTarget() const { return _currentTarget.Get(); }
    TrainJumpPoint* JumpPoint() const { return _jumpPoint; }
    float CurrentSpeed() const { return _currentSpeed; }
    bool RunBack() const { return _runBack; }

    void Awake() override;

protected:
    void OnInitialize() override;
    void OnUpdate() override;
    void OnDeath() override;

private:
    void OnStateEnter(ZombieState state) override;
    void OnStateUpdate(ZombieState state);
    void OnStateExit(ZombieState state) override;
    void OnTransition(ZombieState from, ZombieState to) override;

    void GroundRun();
    void Approach();
    void Shrink();
    void Scan();
    void Chase();
    void Attack();
    void SlowDown();
    void StartDeath();
    void FinishDeath();

    void RunInDirection(Vec3 direction, float speed);
    void RunToPosition(Vec3 target, float speed);
    float MoveOnTrain(Vec3 goal);

    TrainAttackState _attackTrainState = TrainAttackState::Run;
    bool _runBack = false;
    Vec3 _heading{0.f};  // the direction of the last RunInDirection turn in this state
    float _currentTime = 0.f;
    float _lastAttackTime = 0.f;
    float _preFinishSpeed = 0.f;
    float _preFinishDeaccelerationSpeed = 0.f;
    float _currentSpeed = 0.f;
    UniversalEnemyAnimator* _animator = nullptr;
    TrainJumpPoint* _jumpPoint = nullptr;
    TrainLastPoint* _lastPoint = nullptr;
    Handle<IDamageable> _currentTarget;  // reads as gone once the target is destroyed
    Vec3 _offset{0.f};
    Tween _tween;
};
