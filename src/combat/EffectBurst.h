#pragma once
// Bursts a particle effect through the level's shared emitter (muzzle flashes, impacts); does
// nothing without an effect or an emitter.
#include "platform/Math.h"

struct Prefab;

namespace EffectBurst {
void At(const Prefab* effect, Vec3 position);
}  // namespace EffectBurst
