/*
 * Runs one zombie from its spawn until its body is handed back. OnUpdate dispatches on the current
 * state: the zombie follows the train, waits near the rear marker until its attack state is set to
 * AttackTrain, jumps aboard, then cycles through scan, chase and attack on the deck. Entering a
 * state picks its animation and resets what that state counts. Landing and the thrown death are
 * driven by completions of the single _tween, while the pre-finish, finish and death calls can
 * interrupt the cycle.
 */
#include "enemies/ZombieStateMachine.h"

#include <algorithm>

#include "combat/FightEvents.h"
#include "combat/IDamageable.h"
#include "combat/IDamageableFinder.h"
#include "core/ServiceLocator.h"
#include "enemies/UniversalEnemyAnimator.h"
#include "platform/EventStream.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "train/ITrainJumpPositions.h"
#include "train/TrainJumpPoint.h"
#include "train/TrainLastPoint.h"
#include "util/VectorExtensionMethods.h"

namespace {
constexpr Vec3 Forward{0.f, 0.f, 1.f};
constexpr float ReadyDistance = 5.f;    // behind the rear marker: asks to board, starts falling back
constexpr float FallBackDistance = 30.f;  // behind the rear marker: runs forward again
constexpr float TakeOffDistance = 2.f;
constexpr float ArriveDistance = 1.f;
constexpr float ScanRange = 1000.f;
constexpr float KnockBackDistance = 3.f;
constexpr float KnockBackHeight = 3.f;
constexpr float KnockBackTime = 1.f;
}  // namespace

void ZombieStateMachine::Awake() {
    EnemyBehaviour::Awake();
    _animator = GetComponent<UniversalEnemyAnimator>();
}

void ZombieStateMachine::OnInitialize() {
    // Repeats the lookup if Awake found nothing, because the state entered below uses the animator
    // without a null check.
    if (!_animator) _animator = GetComponent<UniversalEnemyAnimator>();
    auto* positions = ServiceLocator::Current()->Get<ITrainJumpPositions>();
    // Chosen by where the body stands now, so it must be placed before this runs.
    _jumpPoint = positions->GetJumpPoint(transform().position());
    _lastPoint = positions->GetLastPoint();
    // A horizontal shift kept for this life spreads a crowd around a shared target.
    _offset = {Random::Range(-1.f, 1.f), 0.f, Random::Range(-1.f, 1.f)};
    _currentTarget.Reset();
    TransitionToState(ZombieState::GROUND_RUN);
}

void ZombieStateMachine::OnUpdate() { OnStateUpdate(CurrentState()); }

void ZombieStateMachine::OnDeath() {
    // A boarding jump in flight stops where it is; its completion never runs.
    _tween.Kill();
    TransitionToState(ZombieState::DEATH);
}

void ZombieStateMachine::OnPreFinish(float preFinishSpeed, float preFinishDeaccelerationSpeed) {
    _preFinishSpeed = preFinishSpeed;
    _preFinishDeaccelerationSpeed = preFinishDeaccelerationSpeed;
    // Only ground runners slow down; from then on they skip GroundRun and its boarding check,
    // while zombies already boarding carry on.
    if (CurrentState() == ZombieState::GROUND_RUN) TransitionToState(ZombieState::PRE_FINISH_RUN);
}

void ZombieStateMachine::OnFinish() {
    // A dying zombie hands itself back to the pool only from its death; leave it to finish.
    if (IsDying()) return;
    TransitionToState(ZombieState::IDLE);
}

void ZombieStateMachine::OnTransition(ZombieState from, ZombieState to) {
    if (EventStream::Active()) ReportState(EnumName(from), EnumName(to));  // names built only for a reader
}

void ZombieStateMachine::OnStateEnter(ZombieState state) {
    _heading = Vec3(0.f);  // other states turn the body their own way
    switch (state) {
        case ZombieState::IDLE: _animator->SetIdle(); break;
        case ZombieState::GROUND_RUN:
            _animator->SetRun();
            _runBack = false;
            break;
        case ZombieState::RUN_TO_JUMP_POINT: _animator->SetRun(); break;
        case ZombieState::JUMP:
            _animator->SetJump();
            _currentTime = 0.f;
            _onJump.Invoke();
            break;
        case ZombieState::DEATH: StartDeath(); break;
        case ZombieState::SCAN: _animator->SetIdle(); break;
        case ZombieState::MOVE_TO_TARGET: _animator->SetRun(); break;
        case ZombieState::ATTACK_TARGET: _animator->SetIdle(); break;
        case ZombieState::PRE_FINISH_RUN:
            _animator->SetRun();
            // The slowdown starts from the forward speed even when the zombie was falling back.
            _currentSpeed = _groundRunSpeed.GetSavedValue();
            break;
        default: Log::Error("OnStateEnter: Invalid state " + EnumName(state));
    }
}

void ZombieStateMachine::OnStateUpdate(ZombieState state) {
    switch (state) {
        case ZombieState::IDLE: break;
        case ZombieState::GROUND_RUN: GroundRun(); break;
        case ZombieState::RUN_TO_JUMP_POINT: Approach(); break;
        case ZombieState::JUMP: Shrink(); break;
        case ZombieState::DEATH: break;
        case ZombieState::SCAN: Scan(); break;
        case ZombieState::MOVE_TO_TARGET: Chase(); break;
        case ZombieState::ATTACK_TARGET: Attack(); break;
        case ZombieState::PRE_FINISH_RUN: SlowDown(); break;
        default: Log::Error("OnStateUpdate: Invalid state " + EnumName(state));
    }
}

void ZombieStateMachine::OnStateExit(ZombieState state) {
    switch (state) {
        case ZombieState::GROUND_RUN:
        case ZombieState::RUN_TO_JUMP_POINT:
        case ZombieState::JUMP:
        case ZombieState::MOVE_TO_TARGET:
        case ZombieState::PRE_FINISH_RUN: _animator->SetIdle(); break;
        case ZombieState::IDLE:
        case ZombieState::DEATH:
        case ZombieState::SCAN:
        case ZombieState::ATTACK_TARGET: break;
        default: Log::Error("OnStateExit: Invalid state " + EnumName(state));
    }
}

void ZombieStateMachine::GroundRun() {
    const float z = transform().position().z;
    // Without a rear marker or a jump point there is nothing to wait for: the zombie just runs.
    const bool canBoard = _lastPoint && _jumpPoint;
    const float rear = canBoard ? _lastPoint->Position().z : 0.f;
    if (_attackTrainState == TrainAttackState::AttackTrain && canBoard)
        TransitionToState(ZombieState::RUN_TO_JUMP_POINT);
    else if (canBoard && z > rear - ReadyDistance && _attackTrainState == TrainAttackState::Run)
        _attackTrainState = TrainAttackState::ReadyToAttack;
    // Two thresholds keep the zombie from flickering between speeds. With the marker at z 100 it
    // takes the back speed past 95 and the forward speed again below 70; in between it keeps the
    // last choice.
    if (_attackTrainState == TrainAttackState::ReadyToAttack) {
        if (_runBack && z < rear - FallBackDistance) _runBack = false;
        if (!_runBack && z > rear - ReadyDistance) _runBack = true;
    }
    // Also on the frame permission arrived: one more ground step before heading for the take-off.
    RunInDirection(Forward, _runBack ? _groundRunBackSpeed.GetSavedValue() : _groundRunSpeed.GetSavedValue());
}

void ZombieStateMachine::Approach() {
    const Vec3 takeOff = _jumpPoint->StartJumpPosition();
    RunToPosition(takeOff, _groundRunSpeed.GetSavedValue());
    if (glm::distance(transform().position(), takeOff) >= TakeOffDistance) return;
    Transform& t = transform();
    // Parenting comes before the tween because the tween's goal is the local origin: the landing
    // spot then follows the jump point as it moves.
    t.SetParent(&_jumpPoint->transform(), true);
    t.LookAt(VectorExtensionMethods::SetY(_jumpPoint->EndJumpPosition(), t.position().y));
    _tween = Tween::LocalJump(t, Vec3(0.f), JumpH, 1, _jumpTime).OnComplete([this] {
        // OnFinish can idle the zombie in mid-jump without stopping the tween, and landing must
        // not start a scan then.
        if (CurrentState() != ZombieState::JUMP) return;
        TransitionToState(ZombieState::SCAN);
        _animator->SetIdle();
    });
    TransitionToState(ZombieState::JUMP);
}

// Blends from the scale already reached, not from the first one, so it runs ahead of a linear
// blend: steps at t 0.25 and 0.5 leave 0.75 * 0.5 = 0.375 of the gap, not 0.5.
void ZombieStateMachine::Shrink() {
    _currentTime += DeltaTime;
    const float t = std::clamp(_currentTime / _jumpTime, 0.f, 1.f);
    transform().SetLocalScale(glm::mix(transform().localScale(), Vec3(JumpScale), t));
}

void ZombieStateMachine::Scan() {
    IDamageable* target =
        DamageableFinder ? DamageableFinder->GetInRang(DamageableType::Player, transform().position(), ScanRange, true, true)
                         : nullptr;
    if (!target || !target->CanDamage()) return;
    _currentTarget = target;
    FightEvents::Target("zombie", gameObject()->name(), target);
    TransitionToState(ZombieState::MOVE_TO_TARGET);
}

void ZombieStateMachine::Chase() {
    if (!_currentTarget || !_currentTarget->CanDamage()) {
        TransitionToState(ZombieState::SCAN);
        return;
    }
    const Vec3 goal = VectorExtensionMethods::SetY(_currentTarget->AimPosition(), transform().position().y);
    if (MoveOnTrain(goal + _offset) < ArriveDistance) TransitionToState(ZombieState::ATTACK_TARGET);
}

void ZombieStateMachine::Attack() {
    if (!_currentTarget || !_currentTarget->CanDamage()) {
        TransitionToState(ZombieState::SCAN);
        return;
    }
    const Vec3 aim = _currentTarget->AimPosition();
    const Vec3 own = transform().position();
    // Clamped as in MoveOnTrain, or a target near the edge could stay out of reach: with a half
    // width of 2, an aim at 1.8 and a shift of 0.5 give 2, not 2.3. The shift has no height, so
    // the distance is horizontal.
    const Vec3 goal{std::clamp(aim.x + _offset.x, -_deckHalfWidth, _deckHalfWidth), own.y + _offset.y, aim.z + _offset.z};
    if (glm::distance(own, goal) > _attackDistance) {
        TransitionToState(ZombieState::MOVE_TO_TARGET);
        return;
    }
    // The time of the last hit outlives state changes, so returning to the chase or taking a new
    // target does not shorten the delay.
    if (Time::time() - _lastAttackTime < _attackDelay) return;
    _animator->SetAttack();
    _currentTarget->TakeDamage(_damage, Forward);
    _lastAttackTime = Time::time();
}

void ZombieStateMachine::SlowDown() {
    // Closes a share of the gap each frame: from 8 towards 5 at a rate of 2, a 0.02 s frame gives
    // 8 - 3 * 0.04 = 7.88. The clamp stops a long frame from overshooting.
    _currentSpeed += (_preFinishSpeed - _currentSpeed) * std::clamp(DeltaTime * _preFinishDeaccelerationSpeed, 0.f, 1.f);
    RunInDirection(Forward, _currentSpeed);
}

void ZombieStateMachine::StartDeath() {
    // Gives up the permission, so a body that is used again has to ask anew.
    _attackTrainState = TrainAttackState::Run;
    // Without a hit direction there is no knock-back, and the body is handed back within the state
    // entry itself, before OnDeath returns.
    if (glm::dot(LastDamageNormal, LastDamageNormal) < 1e-10f) {
        FinishDeath();
        return;
    }
    // Only the horizontal direction counts, not the hit's strength: (0, 4, 2) becomes (0, 0, 1)
    // and throws the body 3 units along z. A vertical hit gives zero, so the body hops on the
    // spot.
    Vec3 d = VectorExtensionMethods::SetY(LastDamageNormal, 0.f);
    const float length = glm::length(d);
    d = length > 1e-5f ? d / length : Vec3(0.f);
    const Vec3 p = transform().position();
    _animator->SetDeath();
    // Faces where the hit came from; a purely vertical hit keeps the facing it had.
    if (length > 1e-5f) transform().LookAt(p - d);
    _tween = Tween::Jump(transform(), p + KnockBackDistance * d, KnockBackHeight, 1, KnockBackTime).OnComplete([this] {
        FinishDeath();
    });
}

// Deactivation comes before the event, so its listeners receive a body that is already inactive.
void ZombieStateMachine::FinishDeath() {
    _animator->SetIdle();
    gameObject()->SetActive(false);
    OnDeathEvent.Invoke(this);
}

// Expects a unit direction, since its length would scale the speed. OnStateEnter zeroes the
// heading, which makes the first step of a state turn the body.
void ZombieStateMachine::RunInDirection(Vec3 direction, float speed) {
    Transform& t = transform();
    t.SetPosition(t.position() + direction * speed * DeltaTime);
    // Most runs keep one heading: turning only when it changes spares a rotation per zombie-frame.
    if (direction != _heading) {
        t.SetForward(direction);
        _heading = direction;
    }
}

void ZombieStateMachine::RunToPosition(Vec3 target, float speed) {
    Transform& t = transform();
    t.SetPosition(Math::MoveTowards(t.position(), target, speed * DeltaTime));
    t.LookAt(target);
}

// Returns the distance left after the step, measured to the goal as clamped to the deck, so a goal
// beyond the edge can still count as reached.
float ZombieStateMachine::MoveOnTrain(Vec3 goal) {
    goal = VectorExtensionMethods::SetX(goal, std::clamp(goal.x, -_deckHalfWidth, _deckHalfWidth));
    Transform& t = transform();
    const Vec3 next = Math::MoveTowards(t.position(), goal, _trainRunSpeed.GetSavedValue() * DeltaTime);
    t.SetPosition(next);
    t.LookAt(goal);
    return glm::distance(next, goal);
}
