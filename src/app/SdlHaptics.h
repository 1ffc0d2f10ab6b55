#pragma once
// Haptics on the desktop: a short rumble of the connected game controller (nothing without one).
#include "platform/Haptics.h"

class SdlInput;

class SdlHaptics : public IHaptics {
public:
    explicit SdlHaptics(const SdlInput& input) : _input(input) {}
    void LightImpact() override;

private:
    const SdlInput& _input;
};
