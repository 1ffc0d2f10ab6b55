#include "props/PurchasePop.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/particles/ParticleSystem.h"

float PurchasePop::ScaleAt(float t) {
    const float u = std::clamp(t / Seconds, 0.f, 1.f);
    // Eases out from StartScale to 1, with a bump that peaks late and is gone at the end.
    const float grow = StartScale + (1.f - StartScale) * (1.f - (1.f - u) * (1.f - u));
    // sin(pi u) u peaks at about 0.58 (u = 0.65).
    const float bump = Overshoot * std::sin(u * 3.14159265f) * u / 0.58f;
    return grow + bump;
}

void PurchasePop::Play() {
    if (!_popping) _restScale = transform().localScale();
    _routine.Stop();
    _routine = StartRoutine(PopRoutine());
    if (_sparkle) _sparkle->Emit(_sparkleCount);
}

// A pop cut short (the object hidden) leaves the object at its own size.
void PurchasePop::OnDisable() {
    if (_popping) transform().SetLocalScale(_restScale);
    _popping = false;
}

Routine PurchasePop::PopRoutine() {
    _popping = true;
    for (float t = 0.f; t < Seconds; t += Time::deltaTime()) {
        transform().SetLocalScale(_restScale * ScaleAt(t));
        co_await Wait::NextFrame();
    }
    transform().SetLocalScale(_restScale);
    _popping = false;
}
