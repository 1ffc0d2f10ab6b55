/*
 * Looks the emitter up on each call, asking Contains first so that Get runs only when one is
 * registered.
 */
#include "combat/EffectBurst.h"

#include "core/ServiceLocator.h"
#include "core/TypeShortName.h"
#include "combat/IParticleEmitter.h"

namespace EffectBurst {
void At(const Prefab* effect, Vec3 position) {
    ServiceLocator* services = ServiceLocator::Current();
    if (effect && services && services->Contains(TypeShortName<IParticleEmitter>()))
        services->Get<IParticleEmitter>()->Emit(*effect, position);
}
}  // namespace EffectBurst
