/*
 * Looks the emitter up at each call, so a burst goes to whichever one is registered then.
 */
#include "combat/EffectBurst.h"

#include "combat/IParticleEmitter.h"
#include "core/ServiceLocator.h"

namespace EffectBurst {
void At(const Prefab* effect, Vec3 position) {
    IParticleEmitter* emitter = ServiceLocator::TryGetCurrent<IParticleEmitter>();
    if (effect && emitter) emitter->Emit(*effect, position);
}
}  // namespace EffectBurst
