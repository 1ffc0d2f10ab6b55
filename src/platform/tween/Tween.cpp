/*
 * Builds tween records and hands them to the TweenRunner of the target's scene, while the handle's
 * other methods look the record up again through TweenRunner::Resolve on each call. Builders
 * capture the start value when called, not at the first step. A lookup finds nothing once the
 * tween has ended, so callbacks or an ease set after that are silently dropped.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/TweenRunner.h"

namespace {
// The target's object must already belong to a scene, because the scene pointer is used without a
// check.
TweenRunner& RunnerOf(Transform& t) { return t.gameObject()->scene()->Module<TweenRunner>(); }

Tween StartJump(Transform& target, Vec3 from, Vec3 to, float power, int jumps, float duration, bool local) {
    TweenRunner::Data d;
    d.kind = local ? TweenRunner::Data::Kind::LocalJump : TweenRunner::Data::Kind::WorldJump;
    d.target = target.gameObject();
    d.from = from;
    d.to = to;
    d.power = power;
    // The hop count multiplies progress in TweenRunner::Apply, so zero would flatten the arc into
    // a straight line.
    d.jumps = std::max(1, jumps);
    d.duration = std::max(0.f, duration);
    d.ease = Ease::Linear;
    return RunnerOf(target).Start(std::move(d));
}
}  // namespace

Tween Tween::Jump(Transform& target, Vec3 endWorld, float jumpPower, int numJumps, float duration) {
    return StartJump(target, target.position(), endWorld, jumpPower, numJumps, duration, false);
}

Tween Tween::LocalJump(Transform& target, Vec3 endLocal, float jumpPower, int numJumps, float duration) {
    return StartJump(target, target.localPosition(), endLocal, jumpPower, numJumps, duration, true);
}

Tween Tween::LocalMove(Transform& target, Vec3 endLocal, float duration) {
    TweenRunner::Data d;
    d.kind = TweenRunner::Data::Kind::LocalMove;
    d.target = target.gameObject();
    d.from = target.localPosition();
    d.to = endLocal;
    // A negative duration becomes zero, which makes the tween finish on its first step.
    d.duration = std::max(0.f, duration);
    d.ease = Ease::OutQuad;
    return RunnerOf(target).Start(std::move(d));
}

Tween Tween::LocalRotate(Transform& target, Vec3 endLocalEuler, float duration) {
    TweenRunner::Data d;
    d.kind = TweenRunner::Data::Kind::LocalRotate;
    d.target = target.gameObject();
    d.fromRotation = target.localRotation();
    d.toRotation = Math::Euler(endLocalEuler);
    d.duration = std::max(0.f, duration);
    d.ease = Ease::OutQuad;
    return RunnerOf(target).Start(std::move(d));
}

bool Tween::IsActive() const { return TweenRunner::Resolve(*this) != nullptr; }

void Tween::Kill(bool complete) {
    // Finish may free the record before it returns, so d must not be used afterwards. Copies of
    // this handle read as empty too, because the shared slot is released.
    if (TweenRunner::Data* d = TweenRunner::Resolve(*this)) d->runner->Finish(*d, complete);
    *this = Tween();
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    // A tween holds one callback of each kind, so a second call replaces the first.
    if (TweenRunner::Data* d = TweenRunner::Resolve(*this)) d->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRunner::Data* d = TweenRunner::Resolve(*this)) d->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRunner::Data* d = TweenRunner::Resolve(*this)) d->ease = ease;
    return *this;
}

float Tween::Elapsed() const {
    const TweenRunner::Data* d = TweenRunner::Resolve(*this);
    return d ? d->elapsed : 0.f;
}
