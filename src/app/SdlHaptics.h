#pragma once
// Haptics on the desktop host: the first haptic device with a rumble effect, else an open game
// controller's rumble; silently nothing when neither exists.
#include "platform/Haptics.h"

struct _SDL_Haptic;

class SdlHaptics : public IHaptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;
    void LightImpact() override;

private:
    _SDL_Haptic* _haptic = nullptr;
    bool _subsystem = false;
};
