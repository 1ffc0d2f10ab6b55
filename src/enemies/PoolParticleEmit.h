#pragma once
// Bound to scene events (a hit, a death, a tank's strike): bursts its effect at its own position
// through the shared emitter. "Play" is the operation scene actions call.
#include <string_view>

#include "core/CorePoolElement.h"

class PoolParticleEmit : public CorePoolElement {
public:
    // Scene data.
    const Prefab* _particleSystem = nullptr;

    void Play();
    bool Operation(std::string_view operation, bool run) override;
};
