#pragma once
// A press on something the player cannot afford: the refusal sound, and the pressed face shakes
// sideways for a moment (its RectTransform's anchored position), then rests where it was.
#include "platform/Component.h"
#include "platform/Math.h"

class DeniedShake : public Component {
public:
    static constexpr float Seconds = 0.35f;
    static constexpr float Amplitude = 14.f;  // canvas units

    void Play();
    void OnDisable() override;
    // Sideways offset `t` seconds into the shake; 0 from Seconds on.
    static float OffsetAt(float t);

private:
    Routine ShakeRoutine();
    RoutineHandle _routine;
    Vec2 _rest{0.f};
    bool _shaking = false;
};
