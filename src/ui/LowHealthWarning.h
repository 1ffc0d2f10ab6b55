#pragma once
// The player is about to die: while his health is below Threshold of its full value (and above 0)
// during the drive, the screen's rim pulses red, stronger the lower it gets, and a heartbeat
// (`low_health`) sounds.
#include "platform/Component.h"
#include "platform/Handle.h"

class HealthManager;
class Image;

class LowHealthWarning : public Component {
public:
    // Scene data.
    Image* _tint = nullptr;  // over the whole screen, clear in the middle (the vignette sprite)

    static constexpr float Threshold = 0.3f;
    static constexpr float PulseSeconds = 0.9f;

    void Start() override;
    void Update() override;
    bool IsShown() const;
    // The tint's opacity at health fraction `health` (0..1), `t` seconds into the pulse; 0 when not low.
    static float Opacity(float health, float t);

private:
    Handle<HealthManager> _health;
};
