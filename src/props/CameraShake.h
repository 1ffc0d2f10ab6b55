#pragma once
// A jolt of the camera bound to scene events (a mortar blast, a tank's landing): "Play" is the
// operation scene actions call.
#include <string_view>

#include "platform/Component.h"

class CameraShake : public Component {
public:
    // Scene data.
    float _strength = 0.2f;  // world units at the start
    float _seconds = 0.35f;

    void Play();
    bool InvokeOperation(std::string_view operation) override;
};
