#include "enemies/TankStateMachine.h"

#include <algorithm>

#include "combat/IDamageable.h"
#include "core/ServiceLocator.h"
#include "platform/EventStream.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "train/ITrainJumpPositions.h"
#include "train/TrainCenterPoint.h"
#include "train/TrainLastPoint.h"
#include "util/VectorExtensionMethods.h"

namespace {
constexpr Vec3 Forward{0.f, 0.f, 1.f};
constexpr float FallBackStart = 10.f;  // behind the rear marker: starts falling back
constexpr float FallBackEnd = 30.f;    // behind the rear marker: runs forward again
constexpr float LeapDistance = 2.f;    // behind the rear marker: leaps
constexpr float LandBehind = 3.f;      // the jump back lands this far behind the rear marker
constexpr float StrikeToJumpBack = 0.05f;
constexpr float BodyStays = 3.f;
}  // namespace

void TankStateMachine::Awake() {
    // The base call subscribes to the HealthManager; without it hits and deaths would not reach
    // the tank.
    EnemyBehaviour::Awake();
    _animator = GetComponent<Animator>();
}

void TankStateMachine::SetRun(bool value) {
    if (_animator) _animator->SetBool("IsRun", value);
}

void TankStateMachine::OnInitialize() {
    // The side position of the spawn point, kept so that JumpBack returns the tank to its own
    // lane.
    _startLateralPosition = transform().position().x;
    if (_animator) _animator->SetBool("IsDeath", false);
    // For a reused tank this also leaves the DEATH state of its previous life, which makes IsDying
    // false again.
    TransitionToState(TankStates::GROUND_RUN);
}

void TankStateMachine::OnUpdate() { OnStateUpdate(CurrentState()); }

void TankStateMachine::OnDeath() {
    // A leap in flight stops where it is.
    _tween.Kill();
    TransitionToState(TankStates::DEATH);
}

void TankStateMachine::OnPreFinish(float preFinishSpeed, float preFinishDeaccelerationSpeed) {
    _preFinishSpeed = preFinishSpeed;
    _preFinishDeaccelerationSpeed = preFinishDeaccelerationSpeed;
    if (CurrentState() == TankStates::GROUND_RUN) TransitionToState(TankStates::PRE_FINISH_RUN);
}

void TankStateMachine::OnFinish() {
    // The body is handed back only from the death state; a dying tank is left to it.
    if (IsDying()) return;
    TransitionToState(TankStates::IDLE);
}

void TankStateMachine::OnTransition(TankStates from, TankStates to) {
    if (EventStream::Active()) ReportState(EnumName(from), EnumName(to));  // names built only for a reader
}

void TankStateMachine::OnStateEnter(TankStates state) {
    switch (state) {
        case TankStates::IDLE: break;
        case TankStates::GROUND_RUN: SetUp(); break;
        case TankStates::RUN_TO_TRAIN:
        case TankStates::PRE_FINISH_RUN: SetRun(true); break;
        case TankStates::JUMP_ATTACK: Leap(); break;
        case TankStates::DAMAGE: Strike(); break;
        case TankStates::JUMP_BACK: JumpBack(); break;
        case TankStates::DEATH:
            if (_animator) _animator->SetBool("IsDeath", true);
            _deathEventDelay = BodyStays;
            break;
        default: Log::Error("OnStateEnter: Invalid state " + EnumName(state));
    }
}

void TankStateMachine::OnStateUpdate(TankStates state) {
    switch (state) {
        case TankStates::IDLE:
        case TankStates::JUMP_ATTACK:
        case TankStates::JUMP_BACK: break;
        case TankStates::GROUND_RUN: Follow(); break;
        case TankStates::RUN_TO_TRAIN: Sprint(); break;
        case TankStates::DAMAGE:
            // Counts down from 0.05 s. With frames of 0.02 s it goes 0.03, 0.01, -0.01, so the
            // jump back starts on the third update.
            _backJumpDelay -= DeltaTime;
            if (_backJumpDelay <= 0.f) TransitionToState(TankStates::JUMP_BACK);
            break;
        case TankStates::DEATH: HandBack(); break;
        case TankStates::PRE_FINISH_RUN: SlowDown(); break;
        default: Log::Error("OnStateUpdate: Invalid state " + EnumName(state));
    }
}

void TankStateMachine::OnStateExit(TankStates state) {
    switch (state) {
        case TankStates::GROUND_RUN:
        case TankStates::RUN_TO_TRAIN:
        case TankStates::PRE_FINISH_RUN: SetRun(false); break;
        case TankStates::IDLE:
        case TankStates::JUMP_ATTACK:
        case TankStates::DAMAGE:
        case TankStates::JUMP_BACK:
        case TankStates::DEATH: break;
        default: Log::Error("OnStateExit: Invalid state " + EnumName(state));
    }
}

void TankStateMachine::SetUp() {
    // After the pre-finish a tank back from an attack stands still (with its run pose left on).
    if (_preFinishSpeed > 0.f) TransitionToState(TankStates::IDLE);
    auto* positions = ServiceLocator::Current()->Get<ITrainJumpPositions>();
    _lastPoint = positions->GetLastPoint();
    _centerPoint = positions->GetCenterPoint();  // a new landing spot for every attack
    SetRun(true);
}

Vec3 TankStateMachine::RearPosition() const { return _lastPoint ? _lastPoint->Position() : transform().position(); }

float TankStateMachine::RearZ() const { return RearPosition().z; }

void TankStateMachine::Follow() {
    // The two thresholds keep the tank from switching speed every frame. With the rear at z 100 it
    // falls back from z 90 on and runs at full speed again only below z 70. Each speed is drawn
    // once per tank, so tanks differ but one tank stays consistent.
    RunForward(_isRunBack ? _groundRunBackSpeed.GetSavedValue() : _groundRunSpeed.GetSavedValue());
    const float z = transform().position().z;
    const float rear = RearZ();
    // Without a carriage to land on the tank only follows.
    if (_centerPoint && _lastPoint && Time::time() - _lastTRainAttack >= _attackDelay.GetSavedValue())
        TransitionToState(TankStates::RUN_TO_TRAIN);
    if (z >= rear - FallBackStart && !_isRunBack) _isRunBack = true;
    if (z < rear - FallBackEnd && _isRunBack) _isRunBack = false;
}

void TankStateMachine::Sprint() {
    RunForward(_groundRunSpeed.GetSavedValue());
    if (transform().position().z >= RearZ() - LeapDistance) TransitionToState(TankStates::JUMP_ATTACK);
}

void TankStateMachine::Leap() {
    if (_animator) _animator->SetTrigger("AttackJump");
    transform().SetParent(&_centerPoint->transform(), true);
    _tween = Tween::LocalJump(transform(), Vec3(0.f), JumpH, 1, _attackJumpTime).OnComplete([this] {
        if (CurrentState() != TankStates::DEATH) TransitionToState(TankStates::DAMAGE);
    });
}

void TankStateMachine::Strike() {
    _onDamage.Invoke();
    const Vec3 p = transform().position();
    int hits = 0;
    // Triggers too: a soldier's only collider is one.
    for (Collider* c : Physics::OverlapSphere(p, _radius, _layerMask, QueryTriggerInteraction::Collide)) {
        auto* target = c->gameObject()->GetComponent<IDamageable>();
        if (!target || !target->CanDamage() || target->DamageableType() != DamageableType::Player) continue;
        const Vec3 to = target->AimPosition() - p;
        const float length = glm::length(to);
        target->TakeDamage(_damage, length > 1e-5f ? to / length : Vec3(0.f));
        ++hits;
    }
    _backJumpDelay = StrikeToJumpBack;
    if (EventStream::Active()) EventStream::Emit("strike", {{"kind", "tank"}, {"hits", hits}, {"position", {p.x, p.y, p.z}}});
}

void TankStateMachine::JumpBack() {
    if (_animator) _animator->SetTrigger("BackJump");
    // Behind the rear of the train, on the ground, at the x the tank was placed at.
    const Vec3 rear = VectorExtensionMethods::AddZ(VectorExtensionMethods::SetY(RearPosition(), 0.f), -LandBehind);
    const Vec3 target = VectorExtensionMethods::SetX(rear, _startLateralPosition);
    transform().SetParent(nullptr, true);
    _tween = Tween::Jump(transform(), target, JumpH, 1, _backJumpTime).OnComplete([this] {
        if (CurrentState() == TankStates::DEATH) return;
        _lastTRainAttack = Time::time();
        TransitionToState(TankStates::GROUND_RUN);
    });
}

void TankStateMachine::HandBack() {
    // Summed frame times fall short of the delay by rounding: a few microseconds left count as none,
    // so the body stays its delay plus at most one frame.
    if (_deathEventDelay <= 1e-4f) {
        OnDeathEvent.Invoke(this);
        gameObject()->SetActive(false);
    }
    _deathEventDelay -= DeltaTime;
}

void TankStateMachine::SlowDown() {
    // The clamp stops a long frame from overshooting the target speed: a rate of 2 and a frame of
    // 0.6 s give 1.2, which is cut to 1 and lands exactly on it.
    _currentSpeed += (_preFinishSpeed - _currentSpeed) * std::clamp(DeltaTime * _preFinishDeaccelerationSpeed, 0.f, 1.f);
    RunForward(_currentSpeed);
}

void TankStateMachine::RunForward(float speed) {
    Transform& t = transform();
    t.SetPosition(t.position() + Forward * speed * DeltaTime);
    // Turns the tank back to the route direction, for example after riding a carriage, and skips
    // the write when it already faces that way.
    if (glm::dot(t.forward(), Forward) < 0.99999f) t.SetForward(Forward);
}
