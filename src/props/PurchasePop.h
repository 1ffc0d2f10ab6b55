#pragma once
// The moment something bought appears: its object pops (grows past its size and settles back) and
// a burst of sparkles flies up from it.
#include "platform/Component.h"

class ParticleSystem;

class PurchasePop : public Component {
public:
    // Scene data.
    ParticleSystem* _sparkle = nullptr;  // may be empty
    int _sparkleCount = 60;

    static constexpr float Seconds = 0.45f;
    static constexpr float StartScale = 0.55f;
    static constexpr float Overshoot = 0.18f;  // of the size, about the peak's excess

    void Play();
    void OnDisable() override;
    // Scale factor `t` seconds into the pop: StartScale at 0, near 1 + Overshoot at two thirds, 1 at the end.
    static float ScaleAt(float t);

private:
    Routine PopRoutine();
    RoutineHandle _routine;
    Vec3 _restScale{1.f};
    bool _popping = false;
};
