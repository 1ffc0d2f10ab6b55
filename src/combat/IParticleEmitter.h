#pragma once
// Plays effects through one shared live instance per effect template, wherever they are needed.
#include "platform/Math.h"

struct Prefab;

class IParticleEmitter {
public:
    virtual ~IParticleEmitter() = default;
    // Moves the template's instance to `position` and emits a burst there; earlier particles stay.
    virtual void Emit(const Prefab& effect, Vec3 position) = 0;
    // Moves the template's instance to `position` and starts it playing.
    virtual void Play(const Prefab& effect, Vec3 position) = 0;
};
