#pragma once
// Haptic feedback as the game asks for it. The host installs a device implementation; the default
// does nothing (headless runs, devices without a rumble motor).
#include <memory>

class IHaptics {
public:
    virtual ~IHaptics() = default;
    // A short, light tick (a tap on a control).
    virtual void LightImpact() = 0;
};

namespace Haptics {
IHaptics& Current();
// Installs the implementation used from now on (null restores the no-op); returns the previous one.
std::unique_ptr<IHaptics> Install(std::unique_ptr<IHaptics> haptics);
inline void LightImpact() { Current().LightImpact(); }
}  // namespace Haptics
