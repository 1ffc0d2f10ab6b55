/*
 * Holds one process-wide implementation, starting with a no-op. Install never leaves it null, so
 * Current can dereference without a check.
 */
#include "platform/Haptics.h"

namespace {
class NoHaptics : public IHaptics {
public:
    void LightImpact() override {}
};

std::unique_ptr<IHaptics>& Slot() {
    static std::unique_ptr<IHaptics> haptics = std::make_unique<NoHaptics>();
    return haptics;
}
}  // namespace

namespace Haptics {
IHaptics& Current() { return *Slot(); }
std::unique_ptr<IHaptics> Install(std::unique_ptr<IHaptics> haptics) {
    auto previous = std::move(Slot());
    Slot() = haptics ? std::move(haptics) : std::make_unique<NoHaptics>();
    return previous;
}
}  // namespace Haptics
