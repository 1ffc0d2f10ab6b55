#pragma once
// A jolt of the camera bound to scene events (a mortar blast, a tank's landing): "Play" is the
// operation scene actions call. The jolt fades with the event's distance from the camera and is
// not felt beyond `_range`, so far blasts of a crewed mortar do not rattle the view all drive long.
#include <string_view>

#include "platform/Component.h"

class CameraShake : public Component {
public:
    // Scene data.
    float _strength = 0.2f;  // world units at the start, for an event at the camera
    float _seconds = 0.35f;
    float _range = 50.f;     // world units

    void Play();
    bool Operation(std::string_view operation, bool run) override;
    // The strength felt at `distance` from the camera.
    float StrengthAt(float distance) const;
};
