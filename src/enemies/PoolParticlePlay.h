#pragma once
// Bound to scene events: starts its effect playing at its own position through the shared emitter.
// "Play" is the operation scene actions call.
#include <string_view>

#include "core/CorePoolElement.h"

class PoolParticlePlay : public CorePoolElement {
public:
    // Scene data.
    const Prefab* _particleSystem = nullptr;

    void Play();
    bool Operation(std::string_view operation, bool run) override;
};
